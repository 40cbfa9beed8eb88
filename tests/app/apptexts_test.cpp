// The layer's words in both languages: every entry of its table has its
// Swedish and its English and stands at its key.
#include "app/apptexts.h"

#include <gtest/gtest.h>

#include "tests/support/texttable.h"

using namespace bv::app;

namespace {

TEST(AppTexts, EveryEntryHasBothLanguagesAtItsKey) {
    const auto table = AppTexts();
    EXPECT_EQ(table.size(), size_t(AppText::Count));
    const std::vector<std::string> faults = TextTableFaults(table);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

}  // namespace
