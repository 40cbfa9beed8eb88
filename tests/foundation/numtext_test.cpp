/*
 * Checks number formatting, where padding with spaces or zeros goes between the sign and the
 * digits.
 */
#include "foundation/numtext.h"

#include <gtest/gtest.h>

using namespace bv::foundation;

// The width is a minimum that includes the sign: -7 in 3 gives "- 7", while -123 in 3 keeps its
// four characters.
TEST(NumText, PadsAndSigns) {
    struct {
        int64_t n;
        int width;
        const char *spaces, *zeros;
    } cases[] = {
        {7, 3, "  7", "007"},      {-7, 3, "- 7", "-07"},  {-5, 2, "-5", "-5"},
        {-123, 3, "-123", "-123"}, {123, 2, "123", "123"}, {0, 0, "0", "0"},
        {-1, 0, "-1", "-1"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(NumText(c.n, c.width), c.spaces) << c.n << " " << c.width;
        EXPECT_EQ(ZeroNumText(c.n, c.width), c.zeros) << c.n << " " << c.width;
    }
    // The smallest value has no positive counterpart in int64_t, so plain negation would overflow.
    EXPECT_EQ(NumText(INT64_MIN, 3), "-9223372036854775808");
    // Padding stops at 32 characters.
    EXPECT_EQ(NumText(1, 40).size(), 32u);
}

TEST(RealText, TwoDecimalsAndTheSameSignRule) {
    EXPECT_EQ(RealText(-2.5, 6), "- 2.50");
    EXPECT_EQ(ZeroRealText(-2.5, 6), "-02.50");
    EXPECT_EQ(RealText(1.005e3, 3), "1005.00");
    EXPECT_EQ(ZeroRealText(1.5, 5), "01.50");
    EXPECT_EQ(RealText(-12.25, 4), "-12.25");
}
