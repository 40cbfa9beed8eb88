#include "labels/labelprint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/asknumber.h"
#include "foundation/codepage.h"
#include "printing/engine/print_engine_fixture.h"
#include "printing/settings/settingdefaults.h"

using namespace bv::labels;

namespace {

// The engine's recording printer at 254 dots per inch, where one device
// pixel is one tenth of a millimetre, on an A4 page; the fonts of the
// engine tests: B 12, N 9, S 6 points, so a character is 60, 45 and 30
// pixels wide and 120, 90 and 60 high (b 6, n 4, s 3 at half size).
class LabelPrintTest : public PrintEngine {
protected:
    struct Placed {
        std::string data;
        LabelRect rect;
        int page;
    };
    std::vector<Placed> placed;

    void SetUp() override {
        PrintEngine::SetUp();
        Rec().resolution = 254;
        Rec().pageWidth = 2100;
        Rec().pageHeight = 2970;
        PrinterSetupBlock b = TestSetupBlock();
        b.PageSetup.SetMargins(0, 0, 0, 0);
        LabelSetting& s = PrintSettings().Label;
        // The default "Laser 3x8": 3 x 8 labels of 60 x 32 mm, 70.3 and 36 mm
        // apart, from -5 mm and -2 mm; copies 1.
        FillLabelSettingDefaults(1, b, s);
        s.PrinterSetup = b;
    }
    LabelDrawOp Recorder() {
        return [this](std::string_view data, const LabelRect& r) {
            placed.push_back({std::string(data), r, Rec().pages});
        };
    }
    void Run(const std::vector<std::string>& labels) {
        ASSERT_TRUE(LabelPrintStart("etiketter", &owner));
        for (const std::string& l : labels) LabelPrintNext(Recorder(), l);
        LabelPrintEnd();
    }
    // The rectangle of the 3x8 sheet at row r, column c.
    static LabelRect At(int r, int c) { return LabelRectAt(PrintSettings().Label, r, c); }
};

TEST(LabelRectAt, CentresEachLabelInItsCellFromTheMarginsRoundingHalvesToEven) {
    LabelSetting s{};
    s.EtXmarg = -50;
    s.EtYmarg = -20;
    s.EtYh = 320;
    s.EtXw = 600;
    s.EtYdeln = 360;
    s.EtXdeln = 703;
    struct {
        int r, c;
        LabelRect want;
    } cases[] = {
        // The half gap of 51.5 makes every left and right a half.
        {1, 1, {2, 0, 602, -320}},          {1, 2, {704, 0, 1304, -320}},
        {1, 3, {1408, 0, 2008, -320}},      {2, 1, {2, -360, 602, -680}},
        {8, 3, {1408, -2520, 2008, -2840}},
    };
    for (auto& c : cases) EXPECT_EQ(LabelRectAt(s, c.r, c.c), c.want) << c.r << "," << c.c;
    // Margins of their own, and a label as big as its cell.
    s = LabelSetting{};
    s.EtXmarg = 100;
    s.EtYmarg = 200;
    s.EtYh = s.EtYdeln = 370;
    s.EtXw = 348;
    s.EtXdeln = 349;
    EXPECT_EQ(LabelRectAt(s, 2, 2), (LabelRect{450, -570, 798, -940}));
}

TEST_F(LabelPrintTest, The25thLabelStartsSheet2InRow1Column1) {
    std::vector<std::string> labels;
    for (int i = 1; i <= 25; ++i) labels.push_back("L" + std::to_string(i));
    Run(labels);
    ASSERT_EQ(placed.size(), 25u);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(placed[i].page, 1) << i;
        EXPECT_EQ(placed[i].rect, At(i / 3 + 1, i % 3 + 1)) << i;
    }
    EXPECT_EQ(placed[24].page, 2);
    EXPECT_EQ(placed[24].rect, At(1, 1));
    EXPECT_EQ(dialog.state.texts[TrapportText::Status2], "Ark nr:  2");
    EXPECT_EQ(Rec().pages, 2);
    EXPECT_TRUE(Rec().ended);
}

TEST_F(LabelPrintTest, CopiesOfOneLabelTakeConsecutivePositions) {
    PrintSettings().Label.Etcopies = 2;
    Run({"A", "B", "C"});
    const char* want[] = {"A", "A", "B", "B", "C", "C"};
    ASSERT_EQ(placed.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(placed[i].data, want[i]) << i;
        EXPECT_EQ(placed[i].rect, At(i / 3 + 1, i % 3 + 1)) << i;
    }
}

TEST_F(LabelPrintTest, ARefusedPositionGoesOnAtTheTopOfANewSheet) {
    // Row 4 starts 1080 below the top edge: below a printable height of 1000.
    Rec().pageHeight = 1000;
    std::vector<std::string> labels(10, "x");
    Run(labels);
    ASSERT_EQ(placed.size(), 10u);
    EXPECT_EQ(placed[8].rect, At(3, 3));
    EXPECT_EQ(placed[8].page, 1);
    EXPECT_EQ(placed[9].rect, At(1, 1));
    EXPECT_EQ(placed[9].page, 2);
    EXPECT_EQ(dialog.state.texts[TrapportText::Status2], "Ark nr:  2");
}

TEST_F(LabelPrintTest, ASheetThatHoldsNoLabelPlacesNothingAndSaysSo) {
    PrintSettings().Label.EtXmarg = 5000;
    Run({"a", "b"});
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(Rec().pages, 1);
    EXPECT_EQ(MyMsg().Str(), Cp(LabelNoRoomText));
}

TEST_F(LabelPrintTest, NineColumnsPrintEightPerRowAndTheSettingKeepsNine) {
    LabelSetting& s = PrintSettings().Label;
    s.EtXn = 9;
    s.EtXdeln = 200;
    s.EtXw = 200;
    s.EtXmarg = 0;
    Run(std::vector<std::string>(9, "x"));
    ASSERT_EQ(placed.size(), 9u);
    EXPECT_EQ(placed[7].rect.Left, 1400);
    EXPECT_EQ(placed[8].rect.Left, 0);
    EXPECT_EQ(placed[8].rect.Top, -360);
    EXPECT_EQ(PrintSettings().Label.EtXn, 9);
}

class TypedCopies : public AskNumberPort {
public:
    std::string prompt;
    bool Ask(void*, const allStrng& p, allStrng& text, int) override {
        prompt = p.Str();
        EXPECT_EQ(text.View(), "1");
        text = "3";
        return true;
    }
};

TEST_F(LabelPrintTest, NoCopiesInTheSettingAsksForThemAndLeavesOne) {
    TypedCopies typed;
    AskNumberPortScope asking(&typed);
    PrintSettings().Label.Etcopies = 0;
    Run({"A"});
    EXPECT_EQ(typed.prompt, "Antal kopior:");
    EXPECT_EQ(placed.size(), 3u);
    EXPECT_EQ(PrintSettings().Label.Etcopies, 1);
}

TEST_F(LabelPrintTest, WithoutAPrinterNothingStartsAndTheSettingIsRestored) {
    port.installed.clear();
    PrintSettings().Label.Etcopies = 0;
    EXPECT_FALSE(LabelPrintStart("etiketter", &owner));
    LabelPrintNext(Recorder(), "A");
    LabelPrintEnd();
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(PrintSettings().Label.Etcopies, 1);
}

TEST_F(LabelPrintTest, CancelSkipsTheRemainingLabels) {
    ASSERT_TRUE(LabelPrintStart("etiketter", &owner));
    LabelPrintNext(Recorder(), "A");
    dialog.state.cancel = true;
    PrShowCounts(2, 3);
    LabelPrintNext(Recorder(), "B");
    LabelPrintEnd();
    EXPECT_EQ(placed.size(), 1u);
    EXPECT_EQ(dialog.state.ownerEnabled, true);
}

}  // namespace
