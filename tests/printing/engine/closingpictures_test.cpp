#include "printing/engine/closingpictures.h"

#include <cstring>
#include <string>

#include "print_engine_fixture.h"
#include "printing/engine/builtinpictures.h"
#include "printing/engine/picturefaults.h"

using namespace bv::printing;

namespace {

// One column of the fixture's page: body 4440 wide from 300; the rows start
// at the footer line 6402 and at the right edge 4740.
PictureArea OneColumn(int curY) {
    return PictureArea{4440, 300, 1, 1, curY, 4800, {}};
}

PictureRows FromTheFooter() {
    return PictureRows{4740, 0, 6402};
}

}  // namespace

TEST(PlacePicture, RowsGrowFromTheFooterUpwardsAndRightToLeft) {
    // A 200 x 100 picture with divisor 4 becomes (4440 - 8) / 4 = 1108 wide,
    // 554 high; four fit side by side, the fifth starts the row above.
    struct {
        int x, y;
    } want[] = {{3630, 5846}, {2520, 5846}, {1410, 5846}, {300, 5846}, {3630, 5290}};
    PictureArea area = OneColumn(1000);
    PictureRows rows = FromTheFooter();
    for (auto& w : want) {
        PicturePlacement p = PlacePicture(area, rows, 200, 100, 4);
        ASSERT_TRUE(p.Fits);
        EXPECT_EQ(p.X, w.x);
        EXPECT_EQ(p.Y, w.y);
        EXPECT_EQ(p.W, 1108);
        EXPECT_EQ(p.H, 554);
        area.Placed.push_back(p);
    }
}

TEST(PlacePicture, APictureFitsOnlyBelowTheLastPrintedLine) {
    struct {
        int curY;
        bool fits;
    } cases[] = {{5846, true}, {5847, false}, {0, true}};
    for (auto& c : cases) {
        PictureRows rows = FromTheFooter();
        PicturePlacement p = PlacePicture(OneColumn(c.curY), rows, 200, 100, 4);
        EXPECT_EQ(p.Fits, c.fits) << c.curY;
        // A picture left out leaves the rows as they were.
        if (!c.fits) {
            EXPECT_EQ(rows.XLimit, 4740);
        }
    }
}

TEST(PlacePicture, APictureThatDoesNotFitTriesTheNextColumnCount) {
    // Two columns, the report ending in the first. Two half-width pictures
    // fill the bottom row; a full-width one does not fit above the last
    // line, but at the width of two columns it fits in the row above, at
    // the right edge. A fourth fits nowhere.
    PictureArea area{4440, 300, 1, 2, 4000, 4800, {}};
    PictureRows rows = FromTheFooter();
    PicturePlacement a = PlacePicture(area, rows, 200, 100, 2);
    ASSERT_TRUE(a.Fits);
    EXPECT_EQ(a.X, 2520);
    EXPECT_EQ(a.Y, 5291);
    area.Placed.push_back(a);
    PicturePlacement c = PlacePicture(area, rows, 200, 100, 2);
    ASSERT_TRUE(c.Fits);
    EXPECT_EQ(c.X, 300);
    area.Placed.push_back(c);
    PicturePlacement b = PlacePicture(area, rows, 200, 100, 1);
    ASSERT_TRUE(b.Fits);
    EXPECT_EQ(b.W, 2218);
    EXPECT_EQ(b.H, 1109);
    EXPECT_EQ(b.X, 2520);
    EXPECT_EQ(b.Y, 4180);
    area.Placed.push_back(b);
    PictureRows before = rows;
    EXPECT_FALSE(PlacePicture(area, rows, 200, 100, 1).Fits);
    EXPECT_EQ(rows.Bottom, before.Bottom);
    EXPECT_EQ(rows.XLimit, before.XLimit);
}

TEST(BuiltinPictures, HaveTheSizesAndKindsOfTheirSlots) {
    struct {
        int w, h;
        bool mono;
    } want[] = {
        {236, 173, true}, {380, 220, false}, {300, 150, true}, {32, 32, true}, {160, 160, false}};
    for (int i = 0; i < BuiltinPictureCount; ++i) {
        Picture p = BuiltinPicture(i);
        EXPECT_TRUE(p.Valid()) << i;
        EXPECT_EQ(p.Width, want[i].w) << i;
        EXPECT_EQ(p.Height, want[i].h) << i;
        EXPECT_EQ(p.Monochrome, want[i].mono) << i;
        EXPECT_EQ(BuiltinPictureName(i), "PrBildres" + std::to_string(i));
        // Something is drawn on them: both black and white dots.
        bool black = false, white = false;
        for (int y = 0; y < p.Height; ++y)
            for (int x = 0; x < p.Width; ++x) (p.Rgb(x, y) == 0 ? black : white) = true;
        EXPECT_TRUE(black && white) << i;
    }
    EXPECT_FALSE(BuiltinPicture(5).Valid());
}

TEST_F(PrintEngine, ClosingPicturesOfActiveSlotsAreDrawnFramedBelowTheLastLine) {
    ReportSetting& s = PrintSettings().Report;
    s.Pictures[0].Active = 1;
    s.Pictures[0].Divisor = 6;
    SetFieldText(s.Pictures[0].FileName, "/no/such/picture.jpg");
    s.Pictures[1].Active = 0;
    s.Pictures[1].Divisor = 4;
    s.Pictures[4].Active = 1;
    s.Pictures[4].Divisor = 5;
    ASSERT_TRUE(Start());
    PrReserveLines("", 2);
    PrWriteLn("rad");
    PrClosingPictures();
    // Slot 0: 236 x 173 to (4440 - 12) / 6 = 738 wide; slot 4 to (4440 - 10) / 5 = 886.
    ASSERT_EQ(Rec().pictures.size(), 2u);
    ASSERT_EQ(Rec().rectangles.size(), 2u);
    const RecordedLine& r0 = Rec().rectangles[0];
    EXPECT_EQ(r0.x2, 4740 - 2);
    EXPECT_EQ(r0.y2, 6402 - 2);
    EXPECT_EQ(r0.x2 - r0.x1, 738);  // 236 x (738 / 236)
    const RecordedPicture& p0 = Rec().pictures[0];
    EXPECT_EQ(p0.width, 236);
    EXPECT_TRUE(p0.monochrome);
    EXPECT_EQ(p0.x1, r0.x1 + 1);
    EXPECT_EQ(p0.y1, r0.y1 + 1);
    EXPECT_EQ(p0.x2, r0.x2 - 1);
    EXPECT_EQ(p0.y2, r0.y2 - 1);
    const RecordedLine& r4 = Rec().rectangles[1];
    EXPECT_EQ(r4.x2, r0.x1 - 2);  // the next one to its left
    EXPECT_EQ(r4.x2 - r4.x1, 886);
    EXPECT_FALSE(Rec().pictures[1].monochrome);
    EXPECT_EQ(dialog.state.texts[TrapportText::Status5], "PrBildres4");
    printerexit(false);
}

TEST_F(PrintEngine, AClosingPictureThatIsThereButCannotBeReadIsNotedAndReplaced) {
    ClearUnreadablePictures();
    ReportSetting& s = PrintSettings().Report;
    const std::string broken = std::string(BV_SOURCE_DIR) + "/tests/data/pictures/notjpeg.jpg";
    for (int i = 0; i < 5; ++i) s.Pictures[i].Active = 0;
    s.Pictures[0].Active = 1;
    s.Pictures[0].Divisor = 6;
    SetFieldText(s.Pictures[0].FileName, broken);
    s.Pictures[2].Active = 1;
    s.Pictures[2].Divisor = 6;
    SetFieldText(s.Pictures[2].FileName, "/no/such/picture.jpg");
    ASSERT_TRUE(Start());
    PrClosingPictures();
    printerexit(false);
    // Both print their slot's built-in picture; only the one that is there
    // and could not be read is a picture missing from the paper.
    ASSERT_EQ(Rec().pictures.size(), 2u);
    EXPECT_EQ(Rec().pictures[0].width, 236);
    EXPECT_EQ(UnreadablePictures(), std::vector<std::string>{broken});
    ClearUnreadablePictures();
}
