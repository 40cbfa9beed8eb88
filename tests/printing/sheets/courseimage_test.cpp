#include "printing/sheets/courseimage.h"

#include "foundation/codepage.h"
#include "sheet_fixture.h"

using namespace bv::printing;

namespace {

class CourseImageTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        AddFrames();
        AddDescription("START");
        AddControl("S1", {"START"});
        AddControl("31", {"", "31", "", "1.1/2.4"});
        AddControl("M1", {""});
    }
    TrackRec TenControls() {
        TrackRec t = Course("H21", {"S1"}, 5200);
        for (int i = 0; i < 8; ++i) t.KodNr[t.Antal++] = "31";
        t.KodNr[t.Antal++] = "M1";
        return t;
    }
};

}  // namespace

TEST_F(CourseImageTest, MarginsAreHalfABoxAndTheBoxesFollowTheScale) {
    CourseImage img(TenControls(), NoClass());
    EXPECT_EQ(img.LeftMargin(), 28);  // 48 x 1.2 = 57.6: 57 div 2
    EXPECT_EQ(img.TopMargin(), 28);
    struct {
        int k, x;
    } cases[] = {{1, 28}, {2, 85}, {3, 152}, {-1, 34}, {-4, 216}, {9, 498}, {10, 556}};
    for (auto& c : cases) EXPECT_EQ(img.ImgBoxX(c.k), c.x) << c.k;
    EXPECT_EQ(img.ImgBoxY(1), 28);
    EXPECT_EQ(img.ImgBoxY(2), 85);
    EXPECT_EQ(img.ImgBoxY(13), 28 + 691);
}

TEST_F(CourseImageTest, TenControlsGiveAPictureThirteenRowsHigh) {
    CourseImage img(TenControls(), NoClass());
    EXPECT_EQ(img.Width(), img.ImgBoxX(10));
    EXPECT_EQ(img.Height(), img.ImgBoxY(13));
    PrintRecord rec;
    RecordingPrinterDevice surface(rec);
    ASSERT_TRUE(img.Draw(surface));
    EXPECT_TRUE(rec.ended);
    // The header, ten control rows and the closing row, each at its own row.
    for (int r = 1; r <= 12; ++r) {
        int boxesA = 0;
        for (const RecordedPicture& p : rec.pictures)
            if (p.x1 == img.ImgBoxX(1) && p.y1 == img.ImgBoxY(r)) ++boxesA;
        EXPECT_EQ(boxesA, 1) << r;
    }
    // The closing row shows the first band only: 24 dots of 0.8 pixels.
    for (const RecordedPicture& p : rec.pictures)
        if (p.y1 == img.ImgBoxY(12)) {
            EXPECT_EQ(p.y2 - p.y1, 19);
        }
    for (const RecordedPicture& p : rec.pictures) EXPECT_LE(p.y2, img.Height());
}

TEST_F(CourseImageTest, TextsNumbersAndTheDiagonalStandInTheirBoxes) {
    CourseImage img(Course("VIT", {"S1", "31", "M1"}, 2420), NoClass());
    PrintRecord rec;
    RecordingPrinterDevice surface(rec);
    ASSERT_TRUE(img.Draw(surface));
    auto at = [&](int x, int y) -> std::string {
        for (const RecordedText& t : rec.texts)
            if (t.x == x && t.y == y) return t.text;
        return "<none>";
    };
    // Header texts 10 pixels into boxes A and E, 173 div 12 below the top.
    EXPECT_EQ(at(img.ImgBoxX(1) + 10, img.ImgBoxY(1) + 14), "VIT");
    EXPECT_EQ(at(img.ImgBoxX(5) + 10, img.ImgBoxY(1) + 14), "   2420");
    // Row 3 (control 31): v = 173 / 9, q doubled for the medium font.
    EXPECT_EQ(at(img.ImgBoxX(-1), img.ImgBoxY(3) + 20), " 1");
    EXPECT_EQ(at(img.ImgBoxX(-2), img.ImgBoxY(3) + 20), " 31");
    // The dimension 1.1/2.4 in the codes' font: q = v / 2 for it, its
    // bottom part against the right of the room.
    EXPECT_EQ(at(img.ImgBoxX(-4), img.ImgBoxY(3) + 5), "1.1");
    const int right = img.ImgBoxX(5) - (img.ImgBoxX(-4) - img.ImgBoxX(4));
    const RecordedText* bottom = nullptr;
    for (const RecordedText& t : rec.texts)
        if (t.text == "2.4") bottom = &t;
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->y, img.ImgBoxY(3) + 39);
    EXPECT_LE(bottom->x + 15 * bottom->size, right);
    EXPECT_GT(bottom->x + 15 * bottom->size, right - 15);
    ASSERT_EQ(rec.lines.size(), 1u);
    const RecordedLine& l = rec.lines[0];
    EXPECT_EQ(l.width, 3);
    EXPECT_EQ(l.x1, img.ImgBoxX(5));
    EXPECT_EQ(l.y1, img.ImgBoxY(3));
    EXPECT_EQ(l.x2, img.ImgBoxX(4));
    EXPECT_EQ(l.y2, img.ImgBoxY(4));
    // The image's own fonts: 2.0, 1.8 and 0.7 times the scale.
    struct {
        const char* text;
        int size;  // points of the recording device
        const char* face;
    } fonts[] = {{"VIT", 18, "Arial"}, {" 31", 17, "Arial"}};
    for (auto& f : fonts)
        for (const RecordedText& t : rec.texts)
            if (t.text == f.text) {
                EXPECT_EQ(t.size, f.size) << f.text;
                EXPECT_EQ(t.face, f.face) << f.text;
            }
}

TEST_F(CourseImageTest, TheCaptionNamesCourseAndClassAndTheSavingHint) {
    CourseImage img(Course("H21", {"S1"}), NoClass());
    EXPECT_EQ(img.Caption(), Cp("H21  (48x72).   (möjlighet att spara bild på fil vid stängning)"));
    KlassRec k = NoClass();
    k.Bet = "D21E";
    CourseImage named(Course("D21", {"S1"}), k);
    EXPECT_EQ(named.Caption().substr(0, 16), "D21 D21E (48x72)");
    EXPECT_EQ(MyMsg().Str(), "Initierar");
}

// With words: beside the boxes the picture grows by a sheet's width and each
// row's phrase stands there; in a text sheet the phrase replaces boxes C to H.
TEST_F(CourseImageTest, WordsStandBesideTheRowsOrOverTheirBoxesWithinThePicture) {
    AddDescription("2.4");
    AddDescription("11.1N");
    AddControl("32", {"", "32", "", "2.4", "", " 1.5", "11.1N"});
    const TrackRec vit = Course("VIT", {"S1", "32", "M1"}, 2420);
    struct {
        SheetKind kind;
        int from, to;  // where the words may stand
    } cases[] = {{SheetKind::SymbolsAndText, 9, 0}, {SheetKind::Text, -3, 9}};
    for (auto& c : cases) {
        CourseImage img(vit, NoClass(), {c.kind, PhraseLanguage::English});
        const int sheet = img.ImgBoxX(9) - img.ImgBoxX(1);
        EXPECT_EQ(img.Width(), img.ImgBoxX(10) + (c.kind == SheetKind::SymbolsAndText ? sheet : 0));
        PrintRecord rec;
        RecordingPrinterDevice surface(rec);
        ASSERT_TRUE(img.Draw(surface));
        const int left = img.ImgBoxX(c.from), right = c.to ? img.ImgBoxX(c.to) : img.Width();
        std::vector<std::string> words;
        for (const RecordedText& t : rec.texts) {
            if (t.x < left || t.y < img.ImgBoxY(2)) continue;
            EXPECT_LE(t.x + int(t.text.size()) * 5 * t.size, right) << t.text;
            EXPECT_LE(t.y, img.Height()) << t.text;
            // Within its row: row 3 is the control 32.
            if (t.y >= img.ImgBoxY(3) && t.y < img.ImgBoxY(4)) words.push_back(t.text);
        }
        // The recording device's letters are wide and tall: the row holds the
        // phrase's first line of a few words.
        ASSERT_FALSE(words.empty());
        std::string joined;
        for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
        EXPECT_EQ(std::string("The boulder, 1.5 m high, north side").rfind(joined, 0), 0u)
            << joined;
        // A text sheet draws no symbol of boxes C to H: only the top edge of each.
        if (c.kind != SheetKind::Text) continue;
        for (const RecordedPicture& p : rec.pictures) {
            if (p.y1 == img.ImgBoxY(3) && p.x1 == img.ImgBoxX(4)) {
                EXPECT_EQ(p.x2 - p.x1, img.ImgBoxX(5) - img.ImgBoxX(4));
            }
        }
    }
}
