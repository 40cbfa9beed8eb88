/*
 * Checks the decisions made about a box's text before it is drawn: what is shown, in which font,
 * at which place, and whether a diagonal goes with it. A box is drawn in three passes, 1 for the
 * top part, 2 for the middle and 3 for the bottom, and boxes A to H are numbered 1 to 8. Texts
 * that are measures follow rules of their own for font, blanks and width.
 */
#include "printing/sheets/boxtext.h"

#include <gtest/gtest.h>

using namespace bv::printing;

TEST(BoxText, TextIsCutAlignedLoweredAndGivenItsFont) {
    struct {
        int pass, k;
        // In pass 2 a two-character code in box B gets a leading blank, while "100" stays as it
        // is. Elsewhere text is cut to six characters, so "ABCDEFG" loses its G.
        const char* text;
        const char* shown;
        bool medium, measure;
    } cases[] = {
        {2, 1, "X12", "x12", true, false},
        {2, 2, "31", " 31", true, false},
        {1, 2, "31", "31", true, false},
        {2, 2, "100", "100", true, false},
        {2, 2, "1000", "1000", true, false},   // 4 characters in box B: Arial
        {2, 3, "ABCD", "ABCD", false, false},  // elsewhere the fixed font
        {2, 4, "ABCDE", "ABCDE", false, false},
        {2, 4, "ABCDEFG", "ABCDEF", false, false},
        {2, 6, "finns", "finns", false, false},
        {2, 5, "XxX", "xxx", true, false},
        {1, 4, "", "", false, false},
        // Measures in C to H: the codes' font, without the blanks of an
        // import or of the split, however long.
        {2, 6, "1.5", "1.5", true, true},
        {2, 6, " 1.5", "1.5", true, true},
        {2, 3, "1000", "1000", true, true},
        {2, 4, "1234567", "123456", true, true},
        {1, 6, "0.8  ", "0.8", true, true},
        {3, 6, "  1.2", "1.2", true, true},
        {2, 7, "2x3", "2x3", true, true},
        {2, 1, " 1", " 1", true, false},  // the running number keeps its place
    };
    for (auto& c : cases) {
        ShownBoxText s = BoxTextShown(c.pass, c.k, c.text);
        EXPECT_EQ(s.Text, c.shown) << c.text;
        // An empty text draws nothing, so its font is left open.
        if (!s.Text.empty()) {
            EXPECT_EQ(s.Medium, c.medium) << c.text;
            EXPECT_EQ(s.Measure, c.measure) << c.text;
        }
    }
}

TEST(BoxText, MeasuresAreNumbersAndDimensions) {
    // A digit is required, which rules out "/" and blanks. An "x" counts between numbers, as in
    // "10x10", but not in front as in "x12", and an underscore makes the text something other than
    // a measure.
    struct {
        const char* text;
        bool measure;
    } cases[] = {
        {"1.5", true},   {" 2.5", true},   {"0.8/1.2", true},  {"10x10", true}, {".5", true},
        {"3,5", true},   {"x12", false},   {"/", false},       {"", false},     {"  ", false},
        {"1.5m", false}, {"finns", false}, {"8.4_8.5", false}, {"A1", false},
    };
    for (auto& c : cases) EXPECT_EQ(IsMeasureText(c.text), c.measure) << c.text;
}

TEST(BoxText, AMeasureTooWideForItsBoxIsMadeSmallerAndItsBottomPartEndsAtTheRight) {
    FontDesc f;
    f.SetHeight(20);
    // 10 pixels a character per 20 of height.
    auto width = [](const FontDesc& font, std::string_view t) {
        return int(t.size()) * int(font.Height) / 2;
    };
    MeasurePlace fits = PlaceMeasure(2, 100, 200, f, "1.5", width);
    EXPECT_EQ(fits.X, 100);
    EXPECT_EQ(fits.Font.Height, 20);
    // Three characters are 30 pixels wide, and 200 - 30 = 170 makes the text end at the right
    // edge.
    MeasurePlace bottom = PlaceMeasure(3, 100, 200, f, "1.5", width);
    EXPECT_EQ(bottom.X, 170);
    // Twelve characters need 120 pixels where 100 are available. The height 16.67 is cut down to
    // 16, which gives 96 pixels; rounding up to 17 would give 102 and overflow.
    MeasurePlace wide = PlaceMeasure(1, 100, 200, f, "123456789012", width);
    EXPECT_EQ(wide.X, 100);
    EXPECT_EQ(wide.Font.Height, 16);  // 20 x 100 / 120
    EXPECT_LE(width(wide.Font, "123456789012"), 100);
}

TEST(BoxText, TextsMissingFromTheRegisterSplitAtUnderscoreOrSlash) {
    // The parts are padded to five characters, the top one on the right and the bottom one on the
    // left, which places them in opposite corners. A top part longer than that is cut at six.
    struct {
        const char* t;
        const char* top;
        const char* middle;
        const char* bottom;
    } cases[] = {
        {"1.1/2.4", "1.1  ", "  /  ", "  2.4"},
        {"8.4_8.5", "8.4  ", "", "  8.5"},
        {"a_b/c", "a    ", "", "  b/c"},  // the first "_" before any "/"
        {"31", "", "31", ""},
        {"1234567_9", "123456", "", "    9"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(SplitBoxText(1, c.t), c.top) << c.t;
        EXPECT_EQ(SplitBoxText(2, c.t), c.middle) << c.t;
        EXPECT_EQ(SplitBoxText(3, c.t), c.bottom) << c.t;
    }
}

TEST(BoxText, TheDiagonalIsForSlashesInBoxesCToHInTheMiddlePass) {
    struct {
        int pass, k;
        const char* text;
        bool slash;
    } cases[] = {
        {2, 4, "  /  ", true},  {2, 3, "1/2", true},  {2, 8, "/", true},    {2, 2, "  /  ", false},
        {2, 1, "  /  ", false}, {1, 4, "1/2", false}, {3, 4, "1/2", false}, {2, 4, "1.2", false},
    };
    // Blanks around the slash make no difference, so a split middle part and an unsplit "1/2" are
    // treated alike.
    for (auto& c : cases)
        EXPECT_EQ(BoxDrawsSlash(c.pass, c.k, c.text), c.slash) << c.pass << c.k << c.text;
}

TEST(BoxText, RowsOfFinishAndTControlsTakeTheTopFrame) {
    struct {
        const char* code;
        bool top;
    } cases[] = {{"M1", true},  {"m2", true},  {"T1", true}, {"t", true},
                 {"31", false}, {"S1", false}, {"", false}};
    // The first letter decides, in either case, and an empty code must be handled too.
    for (auto& c : cases) {
        KontrRec k;
        ClearRec(k);
        k.KodNr = c.code;
        EXPECT_EQ(RowTakesTopFrame(k), c.top) << c.code;
    }
}
