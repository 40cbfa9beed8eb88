#include "printing/reports/reglistprint.h"

#include <unistd.h>

#include <filesystem>

#include "foundation/numtext.h"
#include "isam/efiler.h"
#include "printing/engine/print_engine_fixture.h"
#include "registers/coursedata.h"
#include "registers/courseregs.h"
#include "tests/support/tempfolder.h"

using namespace bv::printing;

namespace {

// The print engine's recording set-up over a control register of its own.
class RegListPrintTest : public PrintEngine {
protected:
    TempFolder tmp;
    std::string dir;
    void SetUp() override {
        PrintEngine::SetUp();
        ResetIsam();
        ResetCourseData();
        CourseDataInit({});
        ASSERT_TRUE(tmp.Make("bvrlp"));
        dir = tmp.Str();
        CourseData().Place.DataDir = dir;
        for (RegisterFile f : {RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr}) {
            CreateFileBlock(allStrng(RegisterName(dir, f)), LayoutOf(f).RecLen, 1, KeyTableOf(f));
            ASSERT_TRUE(IsamSuccess());
        }
        ASSERT_TRUE(OpenDataSet());
    }
    void TearDown() override {
        CloseDataSet();
        CourseDataDone();
        ResetIsam();
        ResetCourseData();
        tmp.Remove();
        PrintEngine::TearDown();
    }
    // The page's texts that show something.
    std::vector<RecordedText> Shown(int page) {
        std::vector<RecordedText> out;
        for (const RecordedText& t : Rec().TextsOf(page))
            if (!t.text.empty()) out.push_back(t);
        return out;
    }
    void AddControls(int n) {
        for (int i = 0; i < n; ++i) {
            ClearRec(CourseData().Kontr);
            CourseData().Kontr.KodNr = NumText(100 + i, 3);
            int32_t rec = 0;
            ASSERT_TRUE(AddRecSelect(Register::Kontr, true, rec));
        }
    }
};

TEST_F(RegListPrintTest, TheListOf300ControlsTakesThePagesTheArithmeticPredicts) {
    // Page 1: heading (B line 132) and its empty line (N 99), the rule
    // (S descent 12): 243 used; a line of 99 fits while
    // 243 + 99 n + 198 < 6299, so 59 lines. Every later page: header
    // (2 x 66), rule (12) and the line that broke: again 243, so 59 a page;
    // 300 lines take 6 pages.
    AddControls(300);
    KontrRegModel k;
    k.Fill();
    ASSERT_EQ(k.List.Count(), 300);
    k.List.SelectAll(true);
    EngineListPrinter printer(block, "kontroller", &owner);
    k.Print(printer, RegListTitle("BanVima", "kontroller"));
    EXPECT_EQ(Rec().pages, 6);
    EXPECT_TRUE(Rec().ended);

    std::vector<RecordedText> p1 = Shown(1);
    ASSERT_GE(p1.size(), 3u);
    EXPECT_EQ(p1[0].text, "BanVima: kontroller");
    EXPECT_EQ(p1[0].size, 12);
    EXPECT_EQ(p1[1].text, "100. ");
    EXPECT_EQ(p1[1].x, 300 + 5 * 45);  // column 5 of the N font
    EXPECT_EQ(dialog.state.texts[TrapportText::Status1], "BanVima: kontroller");

    std::vector<RecordedText> p2 = Shown(2);
    ASSERT_GE(p2.size(), 2u);
    EXPECT_EQ(p2[0].text, "forts.. \"kontroller\" sida:   2");
    EXPECT_EQ(p2[1].text, NumText(100 + 59, 3) + ". ");
    EXPECT_TRUE(Rec().HasText("\"kontroller\" forts... "));
    EXPECT_TRUE(Rec().HasText("forts.. \"kontroller\" sida:   6"));
    EXPECT_EQ(dialog.state.texts[TrapportText::AntalTotal], "[  300]");
}

TEST_F(RegListPrintTest, OnlyTheSelectedEntriesArePrintedWithTheirPlaces) {
    AddControls(5);
    KontrRegModel k;
    k.Fill();
    k.List.Select(3, true);
    EngineListPrinter printer(block, "kontroller", &owner);
    k.Print(printer, "t");
    std::vector<RecordedText> p1 = Shown(1);
    ASSERT_EQ(p1.size(), 3u);  // heading, the line, the footer text and stamp
    EXPECT_EQ(p1[1].text, "103. ");
    EXPECT_EQ(dialog.state.texts[TrapportText::AntalItem], "    4");
}

}  // namespace
