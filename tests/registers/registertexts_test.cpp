// The layer's words in both languages: every entry of its table has its
// Swedish and its English and stands at its key.
#include "registers/registertexts.h"

#include <gtest/gtest.h>

#include "tests/support/texttable.h"

using namespace bv::registers;

namespace {

TEST(RegisterTexts, EveryEntryHasBothLanguagesAtItsKey) {
    const auto table = RegisterTexts();
    EXPECT_EQ(table.size(), size_t(RegisterText::Count));
    const std::vector<std::string> faults = TextTableFaults(table);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

}  // namespace
