// Cancel in the progress dialog during a job.
#include <gtest/gtest.h>

#include "foundation/numtext.h"
#include "print_engine_fixture.h"

using namespace bv::printing;

TEST_F(PrintEngine, AfterCancelNothingIsDrawnNoPageBegunAndExitStillCleansUp) {
    ReportSetting& s = PrintSettings().Report;
    s.Pictures[0].Active = 1;
    s.Pictures[0].Divisor = 6;
    ASSERT_TRUE(Start());
    // The pumps of the heading's two lines, then ten list lines with two
    // pumps each (counts and line): Cancel is heard on the 22nd.
    dialog.state.cancelAtPump = 22;
    PrHeading("Kontroller");
    PrRule();
    int printed = 0;
    for (int i = 1; i <= 200; ++i) {
        PrShowCounts(i, 200);
        PrReserveLines("Kontrollpunkter", 1);
        PrGotoX(5);
        PrWriteLn("Kontroll " + NumText(i, 3));
        if (!PrAborted()) printed = i;
    }
    EXPECT_TRUE(PrAborted());
    PrClosingPictures();
    PrPushFont('B');
    PrStretchBitmap(MonochromeBitmap(8, 8, {}), 2, 2);
    PrLineTo(10, 10, 3);
    PrPopFont();
    printerexit(false);
    EXPECT_EQ(printed, 9);
    EXPECT_TRUE(Rec().aborted);
    EXPECT_FALSE(Rec().ended);
    EXPECT_EQ(Rec().pages, 1);  // 200 lines would take four pages
    EXPECT_EQ(Rec().drawnAfterAbort, 0);
    EXPECT_TRUE(Rec().pictures.empty());
    // The texts end with the last line before Cancel: no footer.
    EXPECT_EQ(Rec().texts.back().text, "Kontroll  10");
    // The counters and the dialog went on to the end.
    EXPECT_EQ(dialog.state.texts[TrapportText::AntalItem], "  200");
    EXPECT_TRUE(dialog.state.ownerEnabled);
    EXPECT_EQ(dialog.state.alive, 0);
}
