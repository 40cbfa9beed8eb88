/*
 * Runs print jobs from Start to printerexit against a recording printer and a scripted dialog. The
 * tests change the print block or the printer's answers, start a job, then compare the job's
 * geometry and fonts, the recorded output and the boxes shown. A running job holds a disabled
 * owner window, a dialog, a message owner and one pushed font, and printerexit has to give them
 * all back. Pixel values come from a page of 4800 by 6600 at 600 pixels per inch.
 */
#include "printing/engine/printjob.h"

#include "foundation/codepage.h"
#include "print_engine_fixture.h"

using namespace bv::printing;

// The title is cut by length, not at a word: "banvimaw32:" takes 11 characters and "Kontroller som
// finns " the other 21, so the blank at the end belongs to the expected text.
TEST_F(PrintEngine, StartsADocumentTitledByProgramAndTitleOnTheBlocksPrinter) {
    ASSERT_TRUE(Start("Kontroller som finns i registret just nu"));
    EXPECT_EQ(port.lastDevice, "Laser");
    EXPECT_TRUE(port.lastHadMode);
    // The document keeps 32 characters; the dialog shows up to 64.
    EXPECT_EQ(Rec().title, "banvimaw32:Kontroller som finns ");
    EXPECT_EQ(dialog.state.texts[TrapportText::SkrivarJobb],
              "banvimaw32:Kontroller som finns i registret just nu");
    EXPECT_EQ(dialog.state.texts[TrapportText::SkrivarDevice], "Laser,drv,lpt");
    EXPECT_EQ(dialog.state.made, 1);
    EXPECT_FALSE(dialog.state.ownerEnabled);
    EXPECT_EQ(MsgOwnerDepth(), 1);
    // The medium font stays pushed for the whole job.
    EXPECT_EQ(Job().savefontc, 1);
    EXPECT_EQ(Job().Current.Size, 9);
    // The pictures' lower limit is the body's bottom edge, 300 + 6300, less a footer zone of three
    // small-font lines of 66, which gives 6402.
    EXPECT_EQ(Job().PictureBottom, 6300 + 300 - 198);
    EXPECT_EQ(Job().PictureXLimit, 4440 + 300);
    printerexit(false);
    EXPECT_TRUE(dialog.state.ownerEnabled);
    EXPECT_EQ(dialog.state.alive, 0);
    EXPECT_EQ(MsgOwnerDepth(), 0);
    EXPECT_TRUE(Rec().ended);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(PrintEngine, NoPrinterInstalledStartsNothingAndSaysNothing) {
    port.installed.clear();
    EXPECT_FALSE(Start());
    EXPECT_TRUE(Rec().calls.empty());
    EXPECT_EQ(dialog.state.made, 0);
    EXPECT_TRUE(boxes.texts.empty());
    printerexit(false);  // harmless without a job
    EXPECT_TRUE(dialog.state.ownerEnabled);
}

// The failure has to come before the dialog is made and the owner disabled, or the user would be
// left with a locked window and no job to release it.
TEST_F(PrintEngine, ADocumentThatCannotBeginIsReportedAndNoJobRuns) {
    Rec().refuseBegin = true;
    EXPECT_FALSE(Start());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Kan ej skapa vald skrivare enligt inställningar"_cp);
    EXPECT_EQ(dialog.state.made, 0);
    EXPECT_TRUE(dialog.state.ownerEnabled);
    EXPECT_FALSE(Job().Started);
}

// At 1000 units per inch, 5000 on either side is 3000 + 3000 pixels, more than the width of 4800.
// The document has already begun when this is found, so it must be aborted as well as reported.
TEST_F(PrintEngine, MarginsThatLeaveNoPageAreRefused) {
    block.PageSetup.SetMargins(5000, 500, 5000, 0);
    EXPECT_FALSE(Start());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Marginalerna i inställningen är större än sidan"_cp);
    EXPECT_TRUE(Rec().aborted);
    EXPECT_FALSE(Job().Started);
}

// The body is the page less its margins, with the gap standing in for the right margin: 4800 - 300
// - 60 = 4440. In the fourth case the gap is 5 % of 4680 shared by three, 78, so the width is
// 4602. Font sizes divide by the column count and drop the fraction: 9 / 2 gives 4.
TEST_F(PrintEngine, MarginsGapAndBodyFollowTheUnitsAndColumns) {
    struct {
        uint32_t flags;
        int left, top, right, bottom, columns;
        int32_t wantLeft, wantTop, wantBottom, wantGap;
        int wantW, wantH, wantSize;
    } cases[] = {
        // Bit value 8: 1000 units per inch; 600 / 1000 pixels a unit.
        {0x8, 500, 500, 100, 0, 1, 300, 300, 0, 60, 4440, 6300, 9},
        // Otherwise 2540 units per inch.
        {0x0, 508, 254, 254, 127, 1, 120, 60, 30, 60, 4620, 6510, 9},
        {0x4, 500, 500, 100, 0, 1, 118, 118, 0, 24, 4658, 6482, 9},
        // Three columns with no right margin: 5 % of width less left margin, a third each.
        {0x0, 508, 254, 0, 127, 3, 120, 60, 30, 78, 4602, 6510, 3},
        // Two columns with a right margin: half of it each.
        {0x8, 500, 500, 100, 0, 2, 300, 300, 0, 30, 4470, 6300, 4},
        // A stored count of 0 is one column with unscaled fonts.
        {0x8, 500, 500, 100, 0, 0, 300, 300, 0, 60, 4440, 6300, 9},
    };
    for (auto& c : cases) {
        block.PageSetup.SetFlags(c.flags);
        block.PageSetup.SetMargins(c.left, c.top, c.right, c.bottom);
        block.Columns = c.columns;
        ASSERT_TRUE(Start()) << c.flags << " " << c.columns;
        EXPECT_EQ(Job().LeftMargin, c.wantLeft) << c.left;
        EXPECT_EQ(Job().TopMargin, c.wantTop) << c.top;
        EXPECT_EQ(Job().BottomMargin, c.wantBottom) << c.bottom;
        EXPECT_EQ(Job().ColumnGap, c.wantGap) << c.right << " " << c.columns;
        EXPECT_EQ(Job().PageW, c.wantW) << c.columns;
        EXPECT_EQ(Job().PageH, c.wantH);
        EXPECT_EQ(Job().ColumnCount, c.columns < 1 ? 1 : c.columns);
        EXPECT_EQ(Job().FontN.Size, c.wantSize) << c.columns;
        printerexit(false);
    }
}

// The width of 4602 splits into three columns of 1534. Each origin adds the widths and gaps of the
// columns before it to the left margin, so column 2 starts at 120 + 1534 + 78 = 1732. A 3 point
// character is 15 wide, and a partly fitting one is not counted.
TEST_F(PrintEngine, ThreeColumnsPrintEveryFontAtAThirdAndPlaceTheColumnsWithTheirGaps) {
    block.PageSetup.SetFlags(0);
    block.PageSetup.SetMargins(508, 254, 0, 127);
    block.Columns = 3;
    ASSERT_TRUE(Start());
    EXPECT_EQ(Job().FontB.Size, 4);
    EXPECT_EQ(Job().FontN.Size, 3);
    EXPECT_EQ(Job().FontS.Size, 2);
    EXPECT_EQ(PrColumnWidth(), 1534);
    EXPECT_EQ(PrColumnOrigin(1), 120);
    EXPECT_EQ(PrColumnOrigin(2), 1534 + 120 + 78);
    EXPECT_EQ(PrColumnOrigin(3), 2 * 1534 + 120 + 2 * 78);
    EXPECT_EQ(PrCharsPerColumn(), 1534 / 15);
    printerexit(false);
}

TEST_F(PrintEngine, ABlockWithoutDeviceModeSelectsThePrinterWithItsDefaults) {
    block.DevModeValid = 0;
    ASSERT_TRUE(Start());
    EXPECT_FALSE(port.lastHadMode);
    printerexit(false);
}

TEST_F(PrintEngine, TheNoFooterFlagOfPrinterexitLeavesTheLastPageWithoutFooter) {
    struct {
        bool noFooter;
        size_t footerLines, footerTexts;
    } cases[] = {{false, 1, 2}, {true, 0, 0}};
    for (auto& c : cases) {
        // The record is emptied so that the line, text and page counts belong to this case alone.
        Rec() = PrintRecord{};
        ASSERT_TRUE(Start());
        PrReserveLines("", 1);
        PrGotoX(5);
        PrWriteLn("rad");
        printerexit(c.noFooter);
        // The footer line lies at 6402 and its texts below it, while "rad" stands above and is not
        // counted. Two texts are expected although the first is empty, because an empty
        // continuation text is still written.
        int y = 6300 + 300 - 198;
        size_t lines = 0, texts = 0;
        for (const RecordedLine& l : Rec().lines) lines += l.y1 == y;
        for (const RecordedText& t : Rec().texts) texts += t.y > y;
        EXPECT_EQ(lines, c.footerLines) << c.noFooter;
        EXPECT_EQ(texts, c.footerTexts) << c.noFooter;
        EXPECT_TRUE(Rec().ended);
        EXPECT_EQ(Rec().pages, 1);
    }
}

// The job's own font, B and S make three entries. The footer's push and the two pops bring that to
// two, the number in the message. In a balanced job the same extra pop removes the job's own font,
// so nothing is left to report.
TEST_F(PrintEngine, AFontStackLeftPushedAtPrinterexitIsReportedAndUnwound) {
    ASSERT_TRUE(Start());
    PrPushFont('B');
    PrPushFont('S');
    printerexit(false);
    // The last page pops S of the footer and one more: two remain.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "  2 savefontc<>0 prexit");
    EXPECT_EQ(Job().savefontc, 0);
    EXPECT_TRUE(dialog.state.ownerEnabled);
}

// The push itself still counts and needs its pop; just the measurements stay at those of N, 99 a
// line. The text is left in MyMsg and no box is shown.
TEST_F(PrintEngine, FontMetricsThatCannotBeReadKeepThePreviousOnesAndSaySo) {
    ASSERT_TRUE(Start());
    Rec().metricsFail = true;
    PrPushFont('B');
    EXPECT_EQ(MyMsg().Str(), "Kan ej finna textinformation om denna font!");
    EXPECT_EQ(PrLineHeight(), 99);
    EXPECT_TRUE(boxes.texts.empty());
    // Metrics must be readable again before the pop, which goes back to N.
    Rec().metricsFail = false;
    PrPopFont();
    printerexit(false);
}
