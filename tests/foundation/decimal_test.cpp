/*
 * Checks that numbers are read and written with a decimal point even while the process locale uses
 * a comma, as the C library's own conversions would then do.
 */
#include "foundation/decimal.h"

#include <gtest/gtest.h>

#include "foundation/numtext.h"
#include "support/swedishlocale.h"

using namespace bv::foundation;

// The whole text must be a finite decimal number, blanks around it aside. Hexadecimal, "inf" and
// "nan" are refused, and so is "1e999", which a double can't hold.
TEST(DecimalNumber, ReadsPointDecimalsWholeUnderTheSwedishLocale) {
    BV_UNDER_SWEDISH_LOCALE(sv);
    struct {
        const char* text;
        bool ok;
        double want;
    } cases[] = {
        {"2420.5", true, 2420.5}, {"12", true, 12},     {"-3.25", true, -3.25},
        {"+2.4e3", true, 2400},   {" 7.5 ", true, 7.5}, {"\n 0.5\t", true, 0.5},
        {"2420,5", false, 0},     {"", false, 0},       {"  ", false, 0},
        {"12m", false, 0},        {"1.2.3", false, 0},  {"inf", false, 0},
        {"nan", false, 0},        {"+-1", false, 0},    {"0x10", false, 0},
        {"1e999", false, 0},      {".5", true, 0.5},
    };
    for (auto& c : cases) {
        double v = -99;
        EXPECT_EQ(DecimalNumber(c.text, v), c.ok) << c.text;
        // A refused text leaves the value as it was.
        EXPECT_DOUBLE_EQ(v, c.ok ? c.want : -99) << c.text;
    }
}

TEST(DecimalNumber, WritesAPointUnderTheSwedishLocale) {
    BV_UNDER_SWEDISH_LOCALE(sv);
    EXPECT_EQ(FixedDecimals(250.5, 2), "250.50");
    EXPECT_EQ(FixedDecimals(0.125, 1), "0.1");
    // The sign takes the first of the 6 columns and the padding goes between it and the digits.
    EXPECT_EQ(RealText(-2.5, 6), "- 2.50");
    EXPECT_EQ(ZeroRealText(1.5, 5), "01.50");
}
