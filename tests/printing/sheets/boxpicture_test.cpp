/*
 * Checks how a stored symbol becomes the dot picture of one of nine boxes. BoxBitmap takes the
 * record, a box number and a count of bands; a band is three strips of 8 rows, so three bands make
 * 72 rows and one makes 24. Depending on the box, it widens the picture or thickens a left line,
 * working on its own copy of the dots.
 */
#include "printing/sheets/boxpicture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace bv::printing;

namespace {

// A picture with a full first column and a dot at column 47 of every row.
Rutb24Rec LeftLineAndRightDots() {
    Rutb24Rec r;
    ClearRec(r);
    for (auto& band : r.Bild)
        for (auto& strip : band) {
            strip[0] = 0xFF;
            strip[47] = 0xFF;
        }
    return r;
}

}  // namespace

TEST(BoxPicture, BoxBIsWidenedByItsLastColumnAndCutTo56Dots) {
    const Rutb24Rec r = LeftLineAndRightDots();
    const Picture b = BoxBitmap(r, 2, 3);
    ASSERT_EQ(b.Width, 56);
    ASSERT_EQ(b.Height, 72);
    // Dots 48 to 55 repeat column 47, which is set, while column 46 is empty.
    for (int x = 47; x < 56; ++x) EXPECT_TRUE(b.Dot(x, 10)) << x;
    EXPECT_FALSE(b.Dot(46, 10));
    const Picture c = BoxBitmap(r, 3, 3);
    EXPECT_EQ(c.Width, 48);
}

TEST(BoxPicture, OnlyBoxesADAndGDrawTheirFullLeftLineTwiceAsThick) {
    Rutb24Rec r = LeftLineAndRightDots();
    // Band 1, strip 2 covers rows 40 to 47; clearing bit 7 removes the dot in row 40, and the
    // strip is then not thickened.
    r.Bild[1][2][0] = 0x7F;  // one strip whose first column is not full
    const Rutb24Rec before = r;
    for (int k = 1; k <= 9; ++k) {
        const Picture p = BoxBitmap(r, k, 3);
        const bool thick = k == 1 || k == 4 || k == 7;
        EXPECT_EQ(p.Dot(1, 0), thick) << k;
        EXPECT_EQ(p.Dot(1, 71), thick) << k;
        EXPECT_FALSE(p.Dot(1, 24 + 16 + 3)) << k;  // the strip that was not full
        EXPECT_TRUE(p.Dot(0, 0));
    }
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
}

TEST(BoxPicture, Bit7IsTheTopDotAndTheClosingRowKeepsTheFirstBand) {
    Rutb24Rec r;
    ClearRec(r);
    // Strip 1 begins at row 8, and bit 7 is its first row.
    r.Bild[0][1][5] = 0x80;  // dot (5, 8)
    r.Bild[2][2][6] = 0x01;  // dot (6, 71)
    const Picture full = BoxBitmap(r, 3, 3);
    EXPECT_TRUE(full.Dot(5, 8));
    EXPECT_FALSE(full.Dot(5, 9));
    EXPECT_TRUE(full.Dot(6, 71));
    const Picture closing = BoxBitmap(r, 3, 1);
    EXPECT_EQ(closing.Height, 24);
    EXPECT_TRUE(closing.Dot(5, 8));
}
