/*
 * Checks the limits and the restoring of the engine's font and position stacks, each twelve deep.
 * A push beyond that returns false, shows a box naming the depth it would have reached and leaves
 * the stack as it was. The font stack already holds the job's own font after Start, while the
 * position stack starts empty, so a test has eleven font pushes but twelve position pushes to use.
 */
#include "printing/engine/prstacks.h"

#include "print_engine_fixture.h"

using namespace bv::printing;

TEST_F(PrintEngine, TwelveFontPushesAreAcceptedAndTheThirteenthRefused) {
    ASSERT_TRUE(Start());
    // The job's medium font is the first entry.
    for (int depth = 2; depth <= 12; ++depth) EXPECT_TRUE(PrPushFont('B')) << depth;
    EXPECT_EQ(Job().savefontc, 12);
    EXPECT_TRUE(boxes.texts.empty());
    // The refused push leaves the current font B.
    EXPECT_FALSE(PrPushFont('S'));
    EXPECT_EQ(Job().savefontc, 12);
    EXPECT_EQ(Job().Current.Size, 12);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], " 13 savefontc>12 prpushfont");
    // Eleven pops leave the job's own font for printerexit to remove; one more or less would
    // unbalance the stack.
    for (int depth = 12; depth > 1; --depth) PrPopFont();
    EXPECT_EQ(Job().Current.Size, 9);
    boxes.texts.clear();
    printerexit(false);
    EXPECT_TRUE(boxes.texts.empty());
}

// A line is 11 pixels per point, and lower case halves the size in whole points, so 'n' is 9 / 2 =
// 4 with a line of 44. An unknown kind gets the size of N but is stored as given.
TEST_F(PrintEngine, FontKindsSelectTheReportFontsAndHalveForLowerCase) {
    ASSERT_TRUE(Start());
    struct {
        char kind;
        int size;
        int line;
    } cases[] = {{'B', 12, 132}, {'N', 9, 99}, {'S', 6, 66}, {'?', 9, 99},
                 {'b', 6, 66},   {'n', 4, 44}, {'s', 3, 33}};
    for (auto& c : cases) {
        PrPushFont(c.kind);
        EXPECT_EQ(Job().Current.Size, c.size) << c.kind;
        EXPECT_EQ(PrLineHeight(), c.line) << c.kind;
        EXPECT_EQ(Job().Fonts[size_t(Job().savefontc - 1)].Kind, c.kind);
        PrPopFont();
        EXPECT_EQ(Job().Current.Size, 9);
    }
    FontDesc f;
    f.SetSize(20);
    PrPushFontObject(f);
    EXPECT_EQ(Job().Fonts[1].Kind, '2');
    EXPECT_EQ(PrLineHeight(), 220);
    PrPopFont();
    printerexit(false);
}

TEST_F(PrintEngine, PositionsComeBackFromTheirStackTwelveDeep) {
    ASSERT_TRUE(Start());
    for (int i = 0; i < 12; ++i) {
        PrGotoXY(i, i);
        EXPECT_TRUE(PrPushPos());
    }
    EXPECT_FALSE(PrPushPos());
    EXPECT_EQ(boxes.texts.back(), " 13 savepos>12 prpushpos");
    // Moves away first, so that the next pop has to restore the twelfth position, 11 characters
    // and 11 lines from the margins.
    PrGotoXY(40, 40);
    PrPopPos();
    EXPECT_EQ(Job().CurX, 300 + 11 * 45);
    EXPECT_EQ(Job().CurY, 300 + 11 * 99);
    for (int i = 0; i < 12; ++i) PrPopPos();  // one too many does nothing
    EXPECT_EQ(Job().CurX, 300);
    EXPECT_EQ(Job().CurY, 300);
    printerexit(false);
}
