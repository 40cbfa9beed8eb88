/*
 * Tests the way from geometry to import text: shapes are rasterised into a picture of 48 by 72
 * dots, the picture is coded as bytes and as lines of numbers, and entries with such pictures are
 * checked, written and read back. The coding tests compare with positions worked out by hand,
 * while the raster tests look at single dots or count ink, so that they hold the properties that
 * matter and not a whole image.
 */
#include <gtest/gtest.h>

#include "import/ppen/ppensymbols.h"
#include "tools/symbolgen/descriptionset.h"
#include "tools/symbolgen/importtext.h"
#include "tools/symbolgen/picture.h"
#include "tools/symbolgen/raster.h"

using namespace bv::symbolgen;

namespace {

// Line j (0..26) of the picture lines, field m (0..15), as numbers.
int Field(const std::vector<std::string>& lines, int j, int m) {
    // Steps past m commas to reach the field; stoi then stops by itself at the next comma or at
    // the end of the line.
    size_t pos = 0;
    for (int i = 0; i < m; ++i) pos = lines[j].find(',', pos) + 1;
    return std::stoi(lines[j].substr(pos));
}

}  // namespace

TEST(PictureCoding, DotLandsOnTheByteAndBitOfItsBandStripAndColumn) {
    struct {
        int col, row;
        int index, value;  // in Bild
        int line, field;   // picture line 0..26, field 0..15
    } cases[] = {
        {0, 0, 0, 0x80, 0, 0},      {0, 7, 0, 0x01, 0, 0},       {0, 8, 48, 0x80, 1, 0},
        {16, 0, 16, 0x80, 3, 0},    {47, 0, 47, 0x80, 6, 15},    {0, 24, 144, 0x80, 9, 0},
        {20, 50, 308, 0x20, 21, 4}, {47, 71, 431, 0x01, 26, 15},
    };
    for (const auto& c : cases) {
        Picture pic;
        pic.Set(c.col, c.row);
        const Bild bild = EncodeBild(pic);
        // All bytes are compared, so a dot that also leaves ink elsewhere fails the test.
        for (int i = 0; i < BildBytes; ++i)
            EXPECT_EQ(bild[i], i == c.index ? c.value : 0) << c.col << "," << c.row << " @" << i;
        const auto lines = BildToLines(bild);
        ASSERT_EQ(lines.size(), 27u);
        EXPECT_EQ(Field(lines, c.line, c.field), c.value) << c.col << "," << c.row;
        EXPECT_EQ(DecodeBild(bild), pic);
    }
}

TEST(PictureCoding, PictureLinesRefuseShortLinesAndBadNumbers) {
    Picture pic;
    pic.SetLeftEdge();
    auto lines = BildToLines(EncodeBild(pic));
    Bild bild{};
    ASSERT_TRUE(LinesToBild(lines, bild));
    EXPECT_EQ(DecodeBild(bild), pic);
    // One line each with too few fields, a value above a byte, something that is no number, and
    // one field too many.
    for (const char* bad :
         {"1,2,3", "256,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "x,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
          "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}) {
        // A fresh copy each time, so that the line replaced is the only flaw.
        auto broken = lines;
        broken[5] = bad;
        EXPECT_FALSE(LinesToBild(broken, bild)) << bad;
    }
}

TEST(Raster, BoxEdgesFallOnTheFirstColumnAndRowAndTheCentreInTheMiddle) {
    Shape left, top, centre;
    left.stroke = top.stroke = 4;
    left.path.moveTo(-100, -100);
    left.path.lineTo(-100, 100);
    top.path.moveTo(-100, 100);
    top.path.lineTo(100, 100);
    centre.filled = true;
    centre.path.addEllipse(QPointF(0, 0), 10, 10);
    const Picture pic = RasterBox({left, top, centre}, -100);
    // Row 0 is left out because the top edge rightly inks column 1 there. The left stroke is 4
    // units wide, 4 * 48 / 200 = 0.96 dots, with half of it outside the box, so it must not reach
    // column 1.
    for (int r = 1; r < PicRows; ++r) EXPECT_FALSE(pic.At(1, r)) << r;
    EXPECT_TRUE(pic.At(0, 40));
    EXPECT_TRUE(pic.At(30, 0));
    EXPECT_FALSE(pic.At(30, 1));
    // The disc of radius 10 is 4.8 dots wide and 7.2 high round dot 24.5, 36.5.
    EXPECT_TRUE(pic.At(24, 36));
    EXPECT_TRUE(pic.At(22, 36) && pic.At(26, 36) && !pic.At(21, 36) && !pic.At(28, 36));
    EXPECT_TRUE(pic.At(24, 33) && pic.At(24, 39) && !pic.At(24, 31) && !pic.At(24, 41));
}

TEST(Raster, LineBoxesJoinWithoutAGapOrOverlap) {
    Shape line;
    // The flat ends stop the line exactly at -800 and 800, so the outermost columns of the first
    // and last box must be inked by the line itself and not by a round cap.
    line.stroke = 12.5;
    line.cap = Qt::FlatCap;
    line.path.moveTo(-800, 0);
    line.path.lineTo(800, 0);
    for (int box = 0; box < 8; ++box) {
        // Each box starts 200 units after the last. The line at y = 0 falls on row 36, the middle
        // of 72, and must fill that row from edge to edge in all eight.
        const Picture pic = RasterBox({line}, -800 + 200 * box);
        for (int c = 0; c < PicCols; ++c) EXPECT_TRUE(pic.At(c, 36)) << box << " " << c;
    }
}

// Dots per row in which the picture has ink, across the given rows.
int WidthAt(const Picture& pic, int row, int fromCol, int toCol) {
    int n = 0;
    for (int c = fromCol; c < toCol; ++c) n += pic.At(c, row);
    return n;
}

TEST(Raster, LikeStrokesAndDotsComeOutAlikeWhereverTheyStand) {
    // Upright tags and discs a fraction of a dot apart from each other's grid
    // phase.
    for (double stroke : {10.0, 12.5}) {
        std::vector<Shape> shapes;
        // A step of 41.3 units is 41.3 * 48 / 200 = 9.912 dots, so each copy meets the grid at
        // another phase than the first.
        for (int i = 0; i < 4; ++i) {
            Shape tag;
            tag.stroke = stroke;
            tag.path.moveTo(-80 + 41.3 * i, 60);
            tag.path.lineTo(-80 + 41.3 * i, 20);
            shapes.push_back(tag);
            Shape disc;
            disc.filled = disc.circle = true;
            disc.centre = QPointF(-80 + 41.3 * i, -40);
            disc.radius = 7.5;
            disc.path.addEllipse(disc.centre, disc.radius, disc.radius);
            shapes.push_back(disc);
        }
        const Picture pic = RasterBox(shapes, -100);
        // Gives the column a position falls in: x = -80 gives 4.8, so column 4. The windows of
        // nine columns round it are narrower than the step, which keeps neighbours out of the
        // count.
        auto col = [](double x) { return int((x + 100) / 200 * 48); };
        for (int i = 1; i < 4; ++i) {
            const int a = col(-80), b = col(-80 + 41.3 * i);
            EXPECT_EQ(WidthAt(pic, 20, b - 4, b + 5), WidthAt(pic, 20, a - 4, a + 5)) << stroke;
            // The discs' centre at y = -40 is at row 50.4 and their radius is 2.7 rows, so rows 44
            // to 55 cover them with some to spare.
            for (int row = 44; row < 56; ++row)
                EXPECT_EQ(WidthAt(pic, row, b - 4, b + 5), WidthAt(pic, row, a - 4, a + 5)) << row;
        }
    }
}

TEST(DescriptionSet, CheckNamesEveryFlawTheImportWouldMeet) {
    Picture framed;
    framed.SetLeftEdge();
    framed.SetTopEdge();
    const DescriptionEntry good{"1.1", "Terrass", 4, framed};
    struct {
        DescriptionEntry e;
        const char* flaw;
    } cases[] = {
        {{"", "Tom", 4, framed}, "empty"},
        {{"12345678901", "Lång", 4, framed}, "longer than 10"},
        {{"1.1x", "Liten", 4, framed}, "upper case"},
        {{"1.1", "Dubbel", 4, framed}, "twice"},
        {{"2.2", "Med, komma", 4, framed}, "comma"},
        {{"2.3", "\x92uttryck", 4, framed}, "DOS letter"},
        {{"2.4", "Utan ram", 4, Picture{}}, "edge"},
        {{"2.5", "Ruta", 9, framed}, "box out of range"},
    };
    // The good entry must pass alone, since it stands first in every case below and would
    // otherwise add problems of its own.
    EXPECT_TRUE(CheckDescriptionSet({good}).isEmpty());
    for (const auto& c : cases) {
        const QStringList problems = CheckDescriptionSet({good, c.e});
        // Exactly one problem is expected, so a case must break a single rule; a new case with two
        // flaws would fail here.
        ASSERT_EQ(problems.size(), 1) << c.flaw << ": " << problems.join("; ").toStdString();
        EXPECT_TRUE(problems[0].contains(c.flaw)) << problems[0].toStdString();
    }
}

TEST(ImportText, DescriptionFileReadsBackAsWrittenAfterItsNotice) {
    Picture a, b;
    a.SetLeftEdge();
    b.Set(3, 70);
    // The escape is the single byte for å in code page 1252; a UTF-8 literal would give two bytes.
    const std::vector<DescriptionEntry> entries{{"START", "Start", 1, a},
                                                {"14.1-C", "Snitsel till m\xe5l (ruta C)", 3, b}};
    std::vector<std::string> lines = NoticeLines({"About"}, "Licence line 1\n\nLine 3\n");
    lines.push_back("; comment");
    for (auto& l : DescriptionSection(entries)) lines.push_back(l);
    const std::string text = JoinLines(lines);
    // The notice comes before the section and the text is joined with CR LF; reading must skip
    // both the notice and the comment line.
    EXPECT_EQ(text.substr(0, 9), "About\r\n\r\n");
    EXPECT_NE(text.find("\r\n*RutB24\r\nSTART,Start,1\r\n"), std::string::npos);

    std::vector<DescriptionEntry> back;
    std::string error;
    ASSERT_TRUE(ReadDescriptionFile(text, back, error)) << error;
    ASSERT_EQ(back.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back[i].sokord, entries[i].sokord);
        EXPECT_EQ(back[i].text, entries[i].text);
        EXPECT_EQ(back[i].ruta, entries[i].ruta);
        EXPECT_EQ(back[i].picture, entries[i].picture);
    }
    // Cuts the text just before its last pair of zeros, so it ends inside the picture numbers; an
    // incomplete picture must be refused.
    const std::string cut = text.substr(0, text.rfind("0,0"));
    EXPECT_FALSE(ReadDescriptionFile(cut + "\r\n", back, error));
}

TEST(DescriptionSet, LinePiecesAreNamedByBoxLetter) {
    EXPECT_EQ(LinePieceSearchWord("14.1", 0), "14.1-A");
    // Box 7 gives the letter H, counting from A at 0. Written out in full the word would have 13
    // characters, more than the 10 that the set's check allows, so the tail "control" becomes C.
    EXPECT_EQ(LinePieceSearchWord("13.5control", 7), "13.5C-H");
    EXPECT_TRUE(IsLinePieceSearchWord("13.5C-H"));
    // A letter at the end is not enough; the hyphen before it makes the line piece.
    EXPECT_FALSE(IsLinePieceSearchWord("11.1E"));
}
