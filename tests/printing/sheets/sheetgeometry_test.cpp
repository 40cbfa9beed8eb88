/*
 * Pins the arithmetic that places sheets across a column, mostly with tables of worked numbers.
 * The scale is in tenths and gives the box side and the unit; the unit gives the sheet's width,
 * and that against the column gives the number of sheets and the x of each box. The last case
 * takes the same rules through SheetInit with a stored scale too large for the column.
 */
#include "printing/sheets/sheetgeometry.h"

#include "foundation/codepage.h"
#include "printing/sheets/sheetmessages.h"
#include "sheet_fixture.h"

using namespace bv::printing;

// Both values grow in step with the scale: 14.4 x 12 = 172.8 rounds to 173, and 0.3 x 12 = 3.6.
TEST(SheetGeometry, BoxSideAndUnitFollowTheScale) {
    struct {
        int s, box;
        double unit;
    } cases[] = {{12, 173, 3.6}, {0, 144, 3.0}, {10, 144, 3.0}, {5, 72, 1.5}, {20, 288, 6.0}};
    for (auto& c : cases) {
        EXPECT_EQ(BoxSizeOf(c.s), c.box) << c.s;
        EXPECT_DOUBLE_EQ(SheetUnitOf(c.s), c.unit) << c.s;
    }
}

// 1486 and 1487 lie on either side of one sheet at scale 12, 413 x 3.6 = 1486.8. A width of 100000
// would hold 67 sheets, but the count stops at 8.
TEST(SheetGeometry, SheetsPerRowTakeWhatTheColumnHolds) {
    struct {
        int width, s, n;
    } cases[] = {
        {4000, 12, 2},  // 4000 / (413 x 3.6) = 2.69
        {4440, 12, 2},   {1486, 12, 0}, {1487, 12, 1},
        {100000, 12, 8}, {4130, 0, 3},  // scale 0 counts as 10: 4130 / 1239 = 3.33
    };
    for (auto& c : cases) EXPECT_EQ(SheetsPerRowOf(c.width, c.s), c.n) << c.width << " " << c.s;
}

// A negative k lands 5 units (18) to the right of its positive twin: 404 and 422, 577 and 595.
// Sheet 2 starts one slot later, 404 + 2220 = 2624.
TEST(SheetGeometry, BoxesStandAtTheirUnitsCentredInTheirSlot) {
    // Column 4440, two sheets: slot 2220, centring (2220 - 1411.2) / 2 = 404.4.
    struct {
        int a, k, x;
    } cases[] = {
        {1, 1, 404},  {1, 0, 404},  {1, 2, 577},  {1, 3, 778},  {1, 4, 951},  {1, 8, 1642},
        {1, 9, 1815}, {1, -1, 422}, {1, -2, 595}, {1, -4, 969}, {2, 1, 2624}, {2, -5, 3362},
    };
    for (auto& c : cases) EXPECT_EQ(BoxXOf(4440, 2, 12, c.a, c.k), c.x) << c.a << "," << c.k;
    // A slot narrower than a sheet is not centred.
    EXPECT_EQ(BoxXOf(1000, 1, 12, 1, 1), 0);
}

// A sheet takes 413 x 0.3 = 123.9 per step of scale, so 4440 allows 35 and 1000 allows 8.
TEST(SheetGeometry, TheWidthScaleIsTheLargestAtWhichOneSheetFitsAcross) {
    struct {
        int column, s, width;
    } cases[] = {
        {4440, 12, 12}, {4440, 40, 35}, {4440, 60, 35}, {4440, 0, 10}, {1000, 40, 8}, {10, 12, 1},
    };
    for (auto& c : cases) {
        EXPECT_EQ(WidthScaleOf(c.column, c.s), c.width) << c.column << " " << c.s;
        // Scale 1 is the floor and can still be too wide, as in the column of 10, so the fit is
        // checked only above it.
        if (c.width > 1) {
            EXPECT_GE(SheetsPerRowOf(c.column, c.width), 1);
        }
        // Where the scale was cut down, one step more must hold no sheet; this proves the result
        // is the largest.
        if (c.width < SheetScaleOf(c.s)) {
            EXPECT_EQ(SheetsPerRowOf(c.column, c.width + 1), 0);
        }
    }
}

TEST_F(SheetTest, AScaleTooLargeForTheColumnGivesOneSheetThatFitsAndOneNotice) {
    ASSERT_TRUE(Start());
    CourseData().Base.SheetScale = 40;  // 413 x 12 = 4956 > 4440
    SheetInit();
    EXPECT_EQ(SheetsPerRow(), 1);
    // Drawn at 3.5: 413 x 10.5 = 4336.5 fits the 4440, centred.
    EXPECT_EQ(SheetDrawScale(), 35);
    EXPECT_EQ(BoxSize(), 504);
    // Centring counts 392 units, not the 413 that decide the fit: (4440 - 392 x 10.5) / 2 = 162.
    EXPECT_EQ(BoxX(1, 1), 162);
    // The closing line (the left edge of its picture) stands inside the column.
    EXPECT_LE(BoxX(1, SheetClosingLine) + 2 * SheetUnit(), 4440);
    // Asked again, so that the single text below also shows that the notice is not repeated.
    EXPECT_EQ(SheetsPerRow(), 1);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], Cp(SheetTextTooWide));
    printerexit(false);
}
