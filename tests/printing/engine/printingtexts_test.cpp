// The layer's words in both languages: every entry of its table has its
// Swedish and its English and stands at its key.
#include "printing/engine/printingtexts.h"

#include <gtest/gtest.h>

#include "tests/support/texttable.h"

using namespace bv::printing;

namespace {

TEST(PrintingTexts, EveryEntryHasBothLanguagesAtItsKey) {
    const auto table = PrintingTexts();
    EXPECT_EQ(table.size(), size_t(PrintingText::Count));
    const std::vector<std::string> faults = TextTableFaults(table);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

}  // namespace
