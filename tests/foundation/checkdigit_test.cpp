/*
 * Checks the Luhn sum with non-digits skipped: "1-8" gives 8 + 2 * 1 = 10, which passes, and no
 * digits at all sum to 0, which passes too.
 */
#include "foundation/checkdigit.h"

#include <gtest/gtest.h>

using namespace bv::foundation;

TEST(CheckDigit, LuhnOverTheDigitsOnly) {
    struct {
        const char* s;
        bool ok;
    } cases[] = {
        {"5168-2810", false},   {"", true},    {"abc", true},
        {"18", true},           {"1-8", true}, {"79927398713", true},
        {"79927398710", false},
    };
    for (auto& c : cases) EXPECT_EQ(CheckDigitOk(c.s), c.ok) << c.s;
}
