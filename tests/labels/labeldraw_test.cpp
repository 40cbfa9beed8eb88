#include <gtest/gtest.h>

#include <string>

#include "foundation/mymsg.h"
#include "labels/labelprint.h"
#include "printing/engine/picturefaults.h"
#include "printing/engine/print_engine_fixture.h"

using namespace bv::labels;

namespace {

// One label of 600 x 320 tenths of a millimetre at (2, 0), the top-left
// label of a 3x8 sheet, drawn on the recording printer at 254 dots per
// inch (a pixel is a tenth of a millimetre). Fonts B 12, N 9, S 6 and at
// half size b 6, n 4, s 3: a character is 5 x size pixels wide and a line
// 10 x size high.
class LabelDrawTest : public PrintEngine {
protected:
    const LabelRect label{2, 0, 602, -320};
    void SetUp() override {
        PrintEngine::SetUp();
        Rec().resolution = 254;
        Rec().pageWidth = 2100;
        Rec().pageHeight = 2970;
        PrinterSetupBlock b = TestSetupBlock();
        b.PageSetup.SetMargins(0, 0, 0, 0);
        PrintSettings().Label.PrinterSetup = b;
        PrintSettings().Label.Etcopies = 1;
    }
    std::vector<RecordedText> Drawn(std::string_view text) {
        EXPECT_TRUE(LabelPrintStart("etiketter", &owner));
        const size_t before = Rec().texts.size();
        LabelDraw(text, label);
        std::vector<RecordedText> out(Rec().texts.begin() + long(before), Rec().texts.end());
        LabelPrintEnd();
        return out;
    }
};

TEST_F(LabelDrawTest, TheTextTakesTheFirstFontItFitsInCentred) {
    struct Line {
        int x, y;
        const char* text;
    };
    struct {
        const char* text;
        int size;
        std::vector<Line> lines;
    } cases[] = {
        // 5 characters of B: 300 wide, 120 high.
        {"ABCDE", 12, {{152, 100, "ABCDE"}}},
        // Two lines of B at most 540 wide: 240 high.
        {"AAAA BBBB CCCC", 12, {{32, 40, "AAAA BBBB"}, {32, 160, "CCCC"}}},
        {"Anna\r\nBerg", 12, {{182, 40, "Anna"}, {182, 160, "Berg"}}},
        // 11 characters are 660 in B, 495 in N; the half of 105 rounds to even.
        {"ABCDEFGHIJK", 9, {{54, 115, "ABCDEFGHIJK"}}},
        // 25 characters fit only the fifth try, n: 500 wide, 40 high.
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", 4, {{52, 140, "ABCDEFGHIJKLMNOPQRSTUVWXY"}}},
    };
    for (auto& c : cases) {
        const std::vector<RecordedText> got = Drawn(c.text);
        ASSERT_EQ(got.size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x, c.lines[i].x) << c.text << " " << i;
            EXPECT_EQ(got[i].y, c.lines[i].y) << c.text << " " << i;
            EXPECT_EQ(got[i].text, c.lines[i].text) << c.text << " " << i;
            EXPECT_EQ(got[i].size, c.size) << c.text << " " << i;
        }
    }
}

TEST_F(LabelDrawTest, ATextTooWideForEveryFontIsDrawnFromTheCornerInTheLast) {
    // 41 characters of s are 615 wide: none of the six fonts holds them.
    const std::string word(41, 'W');
    const std::vector<RecordedText> got = Drawn(word);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].x, 2);
    EXPECT_EQ(got[0].y, 0);
    EXPECT_EQ(got[0].size, 3);
    // Every try popped its font again.
    EXPECT_EQ(PrJob().savefontc, 0);
}

TEST_F(LabelDrawTest, TheProgressShowsTheFirstLineAndTheCount) {
    ASSERT_TRUE(LabelPrintStart("etiketter", &owner));
    LabelDraw("Anna\r\nBerg", label);
    LabelDraw("Bo", label);
    EXPECT_EQ(dialog.state.texts[TrapportText::Status1], "Bo");
    EXPECT_EQ(dialog.state.texts[TrapportText::Status3], "Antal :  2");
    LabelPrintEnd();
}

TEST_F(LabelDrawTest, APictureLabelIsStretchedOverItsRectangle) {
    const std::string file = std::string(BV_SOURCE_DIR) + "/tests/data/pictures/red8x4.jpg";
    for (const std::string mark : {"BITMAP", "bitmap"}) {
        Rec().pictures.clear();
        const std::vector<RecordedText> got = Drawn(mark + file + "\r\nrest");
        EXPECT_TRUE(got.empty());
        ASSERT_EQ(Rec().pictures.size(), 1u) << mark;
        const RecordedPicture& p = Rec().pictures[0];
        EXPECT_EQ(p.x1, 2);
        EXPECT_EQ(p.y1, 0);
        EXPECT_EQ(p.x2, 602);
        EXPECT_EQ(p.y2, 320);
        EXPECT_EQ(p.width, 8);
    }
}

TEST_F(LabelDrawTest, APictureThatCannotBeReadLeavesItsLabelEmptyAndIsNamed) {
    const std::string dir = std::string(BV_SOURCE_DIR) + "/tests/data/pictures/";
    ClearUnreadablePictures();
    ResetMyMsg();
    ASSERT_TRUE(LabelPrintStart("etiketter", &owner));
    for (const char* name : {"notjpeg.jpg", "saknas.jpg", "notjpeg.jpg", "red8x4.jpg"})
        LabelDraw("BITMAP" + dir + name, label);
    LabelPrintEnd();
    EXPECT_EQ(Rec().pictures.size(), 1u);
    EXPECT_EQ(UnreadablePictures(),
              (std::vector<std::string>{dir + "notjpeg.jpg", dir + "saknas.jpg"}));
    // The status message says so before what the end of the job put there.
    EXPECT_EQ(MyMsg().Str().rfind("kan ej ladda filen \"" + dir + "notjpeg.jpg\"", 0), 0u)
        << MyMsg().Str();
    ClearUnreadablePictures();
}

TEST_F(LabelDrawTest, AtPrinterResolutionTheSurfaceIsScaled) {
    // 600 dots per inch: 2.362 pixels a tenth; "ABCDE" in B is 300 pixels,
    // 127 tenths, 120 pixels high, 51 tenths.
    Rec().resolution = 600;
    const std::vector<RecordedText> got = Drawn("ABCDE");
    ASSERT_EQ(got.size(), 1u);
    // Left 2 + (600 - 127) / 2 = 238.5 -> 238 tenths, 562 pixels; top
    // (320 - 51) / 2 = 134.5 -> 134 tenths, 317 pixels.
    EXPECT_EQ(got[0].x, 562);
    EXPECT_EQ(got[0].y, 317);
}

}  // namespace
