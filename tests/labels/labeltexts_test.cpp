// The layer's words in both languages: every entry of its table has its
// Swedish and its English and stands at its key.
#include "labels/labeltexts.h"

#include <gtest/gtest.h>

#include "tests/support/texttable.h"

using namespace bv::labels;

namespace {

TEST(LabelTexts, EveryEntryHasBothLanguagesAtItsKey) {
    const auto table = LabelTexts();
    EXPECT_EQ(table.size(), size_t(LabelText::Count));
    const std::vector<std::string> faults = TextTableFaults(table);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

}  // namespace
