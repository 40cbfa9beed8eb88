/*
 * Checks the conversion between the stored font record and a FontDesc, the record's byte layout
 * and the rounding division. Size and Height in a FontDesc are two views of one measure with
 * opposite signs, so setting one recomputes the other at 72 points and 96 dots per inch. A record
 * carries both values, which makes the order of applying them matter.
 */
#include "printing/settings/fontrecord.h"

#include <gtest/gtest.h>

using namespace bv::printing;

TEST(FontRecord, HeightAppliedLastDecidesTheSize) {
    FontRecord rec = MakeFontRecord("Arial", 12, 16, FontBold);
    FontDesc font;
    ApplyFontRecord(rec, font);
    // Had Size 12 been applied last, Height would be -16 and Size 12.
    EXPECT_EQ(font.Height, 16);
    EXPECT_EQ(font.Size, -12);  // 16 px of cell height at 96 dpi
    EXPECT_EQ(font.Face, "Arial");
    EXPECT_EQ(font.Style, FontBold);
}

TEST(FontRecord, SizeAndHeightConvertAtDisplayResolution) {
    // 8 x 96 / 72 = 10.67, which rounds to 11 and changes sign.
    struct {
        int32_t size, height;
    } cases[] = {{12, -16}, {8, -11}, {14, -19}, {-11, 15}};
    for (auto& c : cases) {
        FontDesc f;
        f.SetSize(c.size);
        EXPECT_EQ(f.Height, c.height) << c.size;
    }
}

TEST(FontRecord, StoreReadsEveryFieldBackAndKeepsReservedBytes) {
    FontDesc font;
    font.CharSet = 0;
    font.Color = 0x00112233;
    font.SetHeight(-20);
    font.Face = "Courier New";
    font.Pitch = PitchFixed;
    font.Style = FontItalic | FontUnderline;
    FontRecord rec{};
    // A nonzero mark reveals a store that clears the record first.
    rec.Reserved1[1] = 0x5A;
    StoreFontRecord(font, rec);
    EXPECT_EQ(rec.Color, 0x00112233u);
    EXPECT_EQ(rec.Height, -20);
    EXPECT_EQ(rec.Size, 15);
    EXPECT_EQ(rec.Name, "Courier New");
    EXPECT_EQ(rec.Pitch, PitchFixed);
    EXPECT_EQ(rec.Style, FontItalic | FontUnderline);
    EXPECT_EQ(rec.Reserved1[1], 0x5A);
    FontDesc back;
    ApplyFontRecord(rec, back);
    EXPECT_EQ(back.Height, -20);
    EXPECT_EQ(back.Size, 15);
    EXPECT_EQ(back.CharSet, 0);
}

TEST(FontRecord, FieldsLieAtTheirOffsets) {
    FontRecord rec = MakeFontRecord("Ab", 11, -15, FontBold);
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&rec);
    // The low byte comes first: 256 - 15 = 0xF1.
    EXPECT_EQ(b[8], 0xF1);  // -15
    EXPECT_EQ(b[12], 11);
    EXPECT_EQ(b[16], 2);
    EXPECT_EQ(b[17], 'A');
    EXPECT_EQ(b[98], FontBold);
}

TEST(MulDivRound, RoundsHalvesAwayFromZero) {
    // 14 x 72 / 96 = 10.5 goes to 11 and 5 / -2 = -2.5 to -3; a zero divisor yields 0 instead of a
    // fault.
    struct {
        int32_t a, b, c, want;
    } cases[] = {
        {14, 72, 96, 11}, {-14, 72, 96, -11}, {13, 72, 96, 10}, {1, 1, 0, 0}, {5, 1, -2, -3},
    };
    for (auto& c : cases) EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.want) << c.a << "*" << c.b;
}
