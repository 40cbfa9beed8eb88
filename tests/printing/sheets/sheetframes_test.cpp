/*
 * Checks how the sheets' frame templates are picked from the register's descriptions, what
 * SheetInit and SheetDone do to the shared sheet state, and that the texts still print when the
 * templates are missing or memory for them is refused. The printing cases call SheetInit before
 * PrintCourseSheets and end the job with printerexit before they search the recorded texts.
 */
#include "printing/sheets/sheetframes.h"

#include "foundation/codepage.h"
#include "foundation/memory.h"
#include "printing/sheets/coursesheets.h"
#include "printing/sheets/sheetmessages.h"
#include "sheet_fixture.h"

using namespace bv::printing;

namespace {

// One byte from inside the picture tells which description a template came from, as each test
// description has its own value; 0 means a cleared record.
uint8_t Mark(const Rutb24Rec& r) {
    return r.Bild[1][1][1];
}

}  // namespace

TEST_F(SheetTest, TemplatesTakeTheFirstWordTheSecondOrNone) {
    AddDescription("XVU", 0x11);
    AddDescription("_U", 0x22);
    AddDescription("XU", 0x33);
    FrameTemplates t;
    LoadFrameTemplates(t);
    EXPECT_EQ(Mark(t.VU), 0x11);  // "_VU" missing: "XVU"
    EXPECT_EQ(Mark(t.U), 0x22);   // "_U" before "XU"
    EXPECT_EQ(Mark(t.V), 0);      // neither "_V" nor "XV": the cleared record
    EXPECT_EQ(t.V.Ruta, NoRuta);
    EXPECT_EQ(Mark(t.Blank), 0);
}

TEST_F(SheetTest, SheetInitSaysInitierarAndResetsTheClass) {
    // A class left over from earlier work, so that the empty value after SheetInit proves a reset.
    CourseData().Klass.Bet = "H21";
    SheetInit();
    EXPECT_EQ(MyMsg().Str(), "Initierar");
    EXPECT_TRUE(CourseData().Klass.Bet.Empty());
    EXPECT_TRUE(Sheet().Ready);
    EXPECT_EQ(Sheet().Fonts.Large.Height, 17);  // 1.4 x 12 = 16.8
    EXPECT_EQ(Sheet().Fonts.Medium.Height, 14);
    EXPECT_EQ(Sheet().Fonts.Fixed.Height, 8);  // 0.65 x 12 = 7.8
    EXPECT_EQ(Sheet().Fonts.Fixed.Face, "Courier");
    SheetDone();
    EXPECT_FALSE(Sheet().Ready);
    EXPECT_EQ(Sheet().Frames, nullptr);
}

TEST_F(SheetTest, ARegisterWithoutTheTemplateWordsPrintsTextsWithoutFrames) {
    AddControl("31", {"", "31", "", "1.1"});
    TrackRec t = Course("X", {"31", "31", "31"});
    KlassRec k = NoClass();
    ASSERT_TRUE(Start());
    SheetInit();
    // Every byte is zero, so the texts found below cannot depend on a template.
    for (const Rutb24Rec* r : {&Sheet().Frames->VU, &Sheet().Frames->U, &Sheet().Frames->V})
        for (auto& band : r->Bild)
            for (auto& strip : band)
                for (uint8_t b : strip) ASSERT_EQ(b, 0);
    PrintCourseSheets(1, &t, &k);
    SheetDone();
    printerexit(false);
    EXPECT_TRUE(port.record.HasText(" 31"));
    EXPECT_TRUE(port.record.HasText("1.1"));
    EXPECT_TRUE(port.record.HasText(" 1"));
}

TEST_F(SheetTest, WithoutMemoryForTheTemplatesTheSheetHasNoFrames) {
    struct NoMemory : MemoryProbe {
        MemoryFigures Read() override { return {0, 0}; }
    } probe;
    // The register does hold the templates here, so only the memory probe can be the reason for
    // the missing frames.
    AddFrames();
    AddControl("31", {"", "31"});
    {
        MemoryProbeScope noMemory(&probe);
        SheetInit();
    }
    EXPECT_EQ(MyMsg().Str(), Cp(SheetTextNoFrameMemory));
    EXPECT_EQ(Sheet().Frames, nullptr);
    // With Frames null a lookup must still yield a zeroed record, as the printing below relies on
    // it.
    EXPECT_EQ(SheetFrameRec(SheetFrame::VU).Bild[0][0][0], 0);
    TrackRec t = Course("X", {"31", "31", "31"});
    KlassRec k = NoClass();
    ASSERT_TRUE(Start());
    PrintCourseSheets(1, &t, &k);
    printerexit(false);
    EXPECT_TRUE(port.record.HasText(" 31"));
}
