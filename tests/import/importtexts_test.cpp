// The layer's words in both languages: every entry of its table has its
// Swedish and its English and stands at its key.
#include "import/importtexts.h"

#include <gtest/gtest.h>

#include "tests/support/texttable.h"

using namespace bv::import;

namespace {

TEST(ImportTexts, EveryEntryHasBothLanguagesAtItsKey) {
    const auto table = ImportTexts();
    EXPECT_EQ(table.size(), size_t(ImportText::Count));
    const std::vector<std::string> faults = TextTableFaults(table);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

}  // namespace
