#include "printing/sheets/coursesheets.h"

#include <climits>

#include "foundation/codepage.h"
#include "foundation/memory.h"
#include "printing/settings/currentsettings.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetlayout.h"
#include "printing/sheets/sheetmessages.h"
#include "sheet_fixture.h"

using namespace bv::printing;

namespace {

// On the fixture's page: the count line (Large 13 points: line 143; Medium 11
// points: line 121) from y 300, the header row at 564, control row r at
// 564 + 173 r.
constexpr int HeaderY = 564;
constexpr int Box = 173;
constexpr int RowY(int r) {
    return HeaderY + Box * r;
}
// Box k of sheet a: its left edge and its text position on the page.
int Left(int a, int k) {
    return 300 + BoxXOf(4440, 2, 12, a, k);
}
int TextX(int a, int k) {
    return Left(a, -k);
}
// The offsets of a medium text in passes 1, 2, 3, and of a fixed one.
constexpr int MediumTop[4] = {0, 14, 29, 86};
constexpr int FixedTop[4] = {0, 7, 43, 101};

class CourseSheets : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        AddFrames();
        AddDescription("START");
        AddDescription("1.1");
        AddDescription("14.3-A");
        AddControl("S1", {"START"});
        AddControl("31", {"", "31", "", "1.1"});
        AddControl("M1", {"14.3-A"});
    }
    void Print(std::initializer_list<TrackRec> courses) { PrintSheets(courses); }
    // Heights of the pictures of sheet a's box A, row by row from the header.
    std::vector<int> BoxAHeights(int a) const {
        std::vector<int> out;
        for (const RecordedPicture& p : Rec().pictures)
            if (p.x1 == Left(a, 1)) out.push_back(p.y2 - p.y1);
        return out;
    }
    std::string TextOf(int x, int y) const {
        const RecordedText* t = TextAt(x, y);
        return t ? t->text : "<none>";
    }
    PrintRecord& Rec() const { return const_cast<RecordingPrinterPort&>(port).record; }
};

}  // namespace

TEST_F(CourseSheets, AStartAControlAndAFinishMakeHeaderThreeRowsAndAThirdRow) {
    Print({Course("VIT", {"S1", "31", "M1"}, 2420)});
    // Header, three rows of a box, the closing row of the first band.
    EXPECT_EQ(BoxAHeights(1), (std::vector<int>{Box, Box, Box, Box, 58}));
    for (int r = 0; r <= 3; ++r) EXPECT_EQ(PicturesAt(RowY(r)).size(), 9u) << r;
    // The closing row: eight boxes of the top frame, no closing line.
    EXPECT_EQ(PicturesAt(RowY(4)).size(), 8u);
    // Only 31 is numbered; its code stands right-aligned in box B.
    EXPECT_EQ(TextOf(TextX(1, 1), RowY(2) + MediumTop[2]), " 1");
    EXPECT_EQ(TextOf(TextX(1, 2), RowY(2) + MediumTop[2]), " 31");
    EXPECT_EQ(TextAt(TextX(1, 1), RowY(1) + MediumTop[2]), nullptr);
    EXPECT_EQ(TextAt(TextX(1, 1), RowY(3) + MediumTop[2]), nullptr);
    // The header: designation in box A, the length in 7 in box E, large font.
    const RecordedText* vit = TextAt(TextX(1, 1), HeaderY + 28);
    ASSERT_NE(vit, nullptr);
    EXPECT_EQ(vit->text, "VIT");
    EXPECT_EQ(vit->size, 13);
    EXPECT_EQ(TextOf(TextX(1, 5), HeaderY + 28), "   2420");
    // The count line above it, and the cursor below the closing row.
    EXPECT_EQ(TextOf(TextX(1, 1), 300), "VIT Antal[  0]");
    EXPECT_EQ(Rec().pages, 1);
}

TEST_F(CourseSheets, BoxesMeetEdgeToEdgeAndTheClosingLineFollowsBoxH) {
    Print({Course("VIT", {"S1", "31", "M1"})});
    std::vector<RecordedPicture> row = PicturesAt(RowY(2));
    ASSERT_EQ(row.size(), 9u);
    for (size_t k = 0; k + 1 < row.size(); ++k) {
        EXPECT_EQ(row[k].x1, Left(1, int(k) + 1)) << k;
        // Each box reaches the next one's edge (or overlaps it by a pixel).
        EXPECT_GE(row[k].x2, row[k + 1].x1) << k;
        EXPECT_LE(row[k].x2, row[k + 1].x1 + 1) << k;
    }
    EXPECT_EQ(row[1].width, 56);  // box B widened
    EXPECT_EQ(row[1].x2 - row[1].x1, 202);
    EXPECT_EQ(row[8].x1, Left(1, 9));
}

TEST_F(CourseSheets, ATControlIsNeitherNumberedNorCounted) {
    AddControl("T1", {""});
    AddControl("32", {""});
    Print({Course("GUL", {"S1", "31", "T1", "32", "M1"})});
    EXPECT_EQ(TextOf(TextX(1, 1), RowY(2) + MediumTop[2]), " 1");
    EXPECT_EQ(TextAt(TextX(1, 1), RowY(3) + MediumTop[2]), nullptr);
    EXPECT_EQ(TextOf(TextX(1, 1), RowY(4) + MediumTop[2]), " 2");
}

TEST_F(CourseSheets, TwoCoursesSideBySideCloseEachAfterItsOwnLastRow) {
    AddControl("32", {""});
    AddControl("33", {""});
    Print({Course("A", {"S1", "31", "M1"}), Course("B", {"S1", "31", "32", "33", "M1"})});
    // Sheet 1: header, 3 rows, "exi" in row 4 (a band), nothing in rows 5 and 6.
    EXPECT_EQ(BoxAHeights(1), (std::vector<int>{Box, Box, Box, Box, 58}));
    // Sheet 2: header, 5 rows, its closing row ends the block.
    EXPECT_EQ(BoxAHeights(2), (std::vector<int>{Box, Box, Box, Box, Box, Box, 58}));
    // Row 4 of sheet 1 is a box high (the block's rows are), row 6 a third.
    EXPECT_EQ(PicturesAt(RowY(4)).size(), 8u + 9u);
    EXPECT_EQ(PicturesAt(RowY(6)).size(), 8u);
    EXPECT_EQ(PicturesAt(RowY(6))[0].x1, Left(2, 1));
    EXPECT_EQ(TextOf(TextX(2, 1), 300), "B Antal[  0]");
}

TEST_F(CourseSheets, ASlashTextMissingFromTheRegisterSplitsOrDrawsTheDiagonal) {
    AddControl("40", {"1.1/2.4", "40", "", "1.1/2.4"});
    Print({Course("R", {"S1", "40", "M1"})});
    const int y = RowY(2);
    // Box D: a dimension, top and bottom in the codes' font (made smaller
    // to fit the box on this device's wide letters), the diagonal between;
    // the bottom part ends as far inside the right edge as the top begins
    // inside the left.
    const RecordedText* top = TextAt(TextX(1, 4), y + MediumTop[1]);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text, "1.1");
    EXPECT_EQ(top->face, "Arial");
    const int right = Left(1, 5) - (TextX(1, 4) - Left(1, 4));
    EXPECT_LE(5 * top->size * 3, right - TextX(1, 4));
    const RecordedText* bottom = nullptr;
    for (const RecordedText& t : Rec().texts)
        if (t.text == "2.4" && t.y == y + MediumTop[3]) bottom = &t;
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->size, top->size);
    EXPECT_EQ(bottom->x + 5 * bottom->size * 3, right);
    std::vector<RecordedLine> diagonals;
    for (const RecordedLine& l : Rec().lines)
        if (l.width == 5) diagonals.push_back(l);
    ASSERT_EQ(diagonals.size(), 1u);  // box A has none
    const RecordedLine& l = diagonals[0];
    EXPECT_EQ(l.x1, Left(1, 5));
    EXPECT_EQ(l.y1, y);
    EXPECT_EQ(l.x2, Left(1, 4));
    EXPECT_EQ(l.y2, y + Box);
    // Box A: the split texts of five characters, the slash as text in the middle.
    EXPECT_EQ(TextOf(TextX(1, 1), y + FixedTop[1]), "1.1  ");
    EXPECT_EQ(TextOf(TextX(1, 1), y + FixedTop[2]), "  /  ");
    EXPECT_EQ(TextOf(TextX(1, 1), y + FixedTop[3]), "  2.4");
}

TEST_F(CourseSheets, TwoWordsJoinedByUnderscoreAreTopAndBottomTexts) {
    AddDescription("8.4");
    AddDescription("8.5");
    AddControl("41", {"", "41", "", "8.4_8.5", "", "A_B"});
    Print({Course("R", {"S1", "41", "M1"})});
    const int y = RowY(2);
    EXPECT_EQ(TextOf(TextX(1, 4), y + MediumTop[1]), "8.4");
    bool bottom = false;
    for (const RecordedText& t : Rec().texts)
        bottom = bottom || (t.text == "8.5" && t.y == y + MediumTop[3]);
    EXPECT_TRUE(bottom);
    EXPECT_EQ(TextAt(TextX(1, 4), y + FixedTop[2]), nullptr);
    EXPECT_EQ(TextAt(TextX(1, 4), y + MediumTop[2]), nullptr);
    // Words that are no numbers keep the fixed font and their five places.
    EXPECT_EQ(TextOf(TextX(1, 6), y + FixedTop[1]), "A    ");
    EXPECT_EQ(TextOf(TextX(1, 6), y + FixedTop[3]), "    B");
}

TEST_F(CourseSheets, TextsTakeTheirFontByLengthAndXIsLowered) {
    AddControl("42", {"", "1234", "123", "ABCDE", "X12", " 1.5", "1.5"});
    Print({Course("R", {"S1", "42", "M1"})});
    const int y = RowY(2);
    struct {
        int k, top;
        const char* text;
        const char* face;
        int size;
    } cases[] = {
        {2, MediumTop[2], "1234", "Arial", 11},
        {4, FixedTop[2], "ABCDE", "Courier", 6},
        {5, MediumTop[2], "x12", "Arial", 11},
        // Numbers, with the import's blank or without: the codes' font, made
        // smaller only to fit the box (137 pixels here for the device's 55
        // a letter: 11 points become 8).
        {3, MediumTop[2], "123", "Arial", 8},
        {6, MediumTop[2], "1.5", "Arial", 8},
        {7, MediumTop[2], "1.5", "Arial", 8},
    };
    for (auto& c : cases) {
        const RecordedText* t = TextAt(TextX(1, c.k), y + c.top);
        ASSERT_NE(t, nullptr) << c.k;
        EXPECT_EQ(t->text, c.text);
        EXPECT_EQ(t->face, c.face) << c.k;
        EXPECT_EQ(t->size, c.size) << c.k;
    }
}

TEST_F(CourseSheets, AControlMissingFromTheRegisterSaysSoInItsRow) {
    Print({Course("R", {"S1", "31", "99", "M1"})});
    const int y = RowY(3);
    EXPECT_EQ(TextOf(TextX(1, 1), y + MediumTop[2]), " 2");
    EXPECT_EQ(TextOf(TextX(1, 2), y + MediumTop[2]), " 99");
    EXPECT_EQ(TextOf(TextX(1, 4), y + FixedTop[2]), "finns");
    EXPECT_EQ(TextOf(TextX(1, 5), y + FixedTop[2]), "inte");
    EXPECT_EQ(TextOf(TextX(1, 6), y + FixedTop[2]), "data");
}

TEST_F(CourseSheets, ARowWrittenInTheOtherFormOfItsCodeFindsTheControl) {
    // The control " 32" as the import stores it, the course row "32" as an
    // older dialog stored it; and a code held in both forms finds its own.
    AddControl(" 32", {"", "32", "", "1.2"});
    AddControl(" 31", {"", "31 PADDED", "", "1.2"});
    Print({Course("R", {"S1", "32", "31", "M1"})});
    EXPECT_EQ(TextOf(TextX(1, 2), RowY(2) + MediumTop[2]), " 32");
    EXPECT_EQ(TextOf(TextX(1, 2), RowY(3) + MediumTop[2]), " 31");
    EXPECT_NE(TextOf(TextX(1, 4), RowY(2) + FixedTop[2]), "finns");
}

TEST_F(CourseSheets, TheProgressDialogNamesCourseAndControl) {
    Print({Course("VIT", {"S1", "31", "M1"}, 2420)});
    EXPECT_EQ(dialog.state.texts[TrapportText::Status2], "Bana \"VIT\" Klass \"\" Banl:   2420");
    EXPECT_EQ(dialog.state.texts[TrapportText::Status3], "Kontr \"\"  4 [ 3]");
}

TEST_F(CourseSheets, ABlockIsNeverSplitAndATallOneIsPrintedSmallerOnOnePage) {
    struct Case {
        std::vector<int> controls;
        int pages;
        std::vector<int> boxes;  // the box side of each block's rows
        size_t notices;
    } cases[] = {
        // 15 rows fit twice on no page of 6300: the second starts page 2.
        {{15, 15}, 2, {Box, Box}, 0},
        // 35 rows of 174 need more than a page: at 1.0 (1.1 needs 6212 of
        // the 5914 left below the line), whole, on the page of the line.
        {{35}, 1, {BoxSizeOf(10)}, 1},
        // Then one page each, and the short block after them on a third at
        // 1.2; the notice is shown once.
        {{35, 35, 3}, 3, {BoxSizeOf(10), BoxSizeOf(10), Box}, 1},
    };
    for (const Case& c : cases) {
        ResetPrintJob();
        Rec() = PrintRecord{};
        boxes.texts.clear();
        ASSERT_TRUE(Start());
        PrWriteLn("before");
        PrReserveLines("", 1);
        SheetInit();
        KlassRec k = NoClass();
        for (size_t b = 0; b < c.controls.size(); ++b) {
            TrackRec t = Course("L" + std::to_string(b), {});
            for (int i = 0; i < c.controls[b]; ++i) t.KodNr[t.Antal++] = "31";
            PrintCourseSheets(1, &t, &k);
        }
        SheetDone();
        printerexit(false);
        EXPECT_EQ(Rec().pages, c.pages) << c.controls.size();
        EXPECT_EQ(boxes.texts.size(), c.notices);
        if (c.notices) {
            EXPECT_EQ(boxes.texts[0], Cp(SheetTextTooTall));
        }
        // Each block: its count line, header and every row on one page, each
        // row a box high, the closing row a third.
        for (size_t b = 0; b < c.controls.size(); ++b) {
            const std::string name = "L" + std::to_string(b) + " Antal[  0]";
            const RecordedText* head = nullptr;
            for (const RecordedText& x : Rec().texts)
                if (x.text == name) head = &x;
            ASSERT_NE(head, nullptr) << name;
            std::vector<int> heights;
            int page = head->page, next = INT32_MAX;
            for (const RecordedText& x : Rec().texts)
                if (x.page == page && x.y > head->y && x.text.find(" Antal[") != std::string::npos)
                    next = std::min(next, x.y);
            for (const RecordedPicture& p : Rec().pictures)
                if (p.page == page && p.y1 > head->y && p.y1 < next && p.x2 - p.x1 > 50 &&
                    p.x1 < Left(1, 2))
                    heights.push_back(p.y2 - p.y1);
            const int box = c.boxes[b];
            std::vector<int> want(size_t(c.controls[b] + 1), box);
            want.push_back(int(box / 3.0 + 0.5));
            EXPECT_EQ(heights, want) << name;
        }
    }
}

TEST_F(CourseSheets, WithoutAnySlotMemoryNothingIsPrinted) {
    struct NoMemory : MemoryProbe {
        MemoryFigures Read() override { return {0, 0}; }
    } probe;
    ASSERT_TRUE(Start());
    SheetInit();
    TrackRec t = Course("VIT", {"S1", "31", "M1"});
    KlassRec k = NoClass();
    size_t before = Rec().pictures.size();
    {
        MemoryProbeScope noMemory(&probe);
        PrintCourseSheets(1, &t, &k);
    }
    EXPECT_EQ(Rec().pictures.size(), before);
    EXPECT_EQ(MyMsg().Str(), Cp(SheetTextNoSlotMemory));
    SheetDone();
    printerexit(false);
}

TEST_F(CourseSheets, RowsBeginWithTheFirstControlTheRegisterKnows) {
    // 99 and 98 are missing: no row until 31; then 98 shows as missing.
    Print({Course("R", {"99", "31", "98", "M1"})});
    EXPECT_EQ(TextOf(TextX(1, 2), RowY(1) + MediumTop[2]), " 31");
    EXPECT_EQ(TextOf(TextX(1, 1), RowY(1) + MediumTop[2]), " 1");
    EXPECT_EQ(TextOf(TextX(1, 2), RowY(2) + MediumTop[2]), " 98");
    EXPECT_EQ(TextOf(TextX(1, 1), RowY(2) + MediumTop[2]), " 2");
    EXPECT_FALSE(Rec().HasText(" 99"));
}

TEST_F(CourseSheets, InTheSecondColumnTextsStandInTheirBoxes) {
    block.Columns = 2;
    TrackRec t = Course("VIT", {"S1", "31", "M1"}, 2420);
    KlassRec k = NoClass();
    ASSERT_TRUE(Start());
    PrNextColumn("");
    SheetInit();
    PrintCourseSheets(1, &t, &k);
    SheetDone();
    printerexit(false);
    // Column 2 begins at its gap: the box and its text move together.
    // Left margin 300, columns of 4470 / 2, the gap 60 / 2.
    const int boxA = 300 + 2235 + 30;
    const RecordedText* vit = nullptr;
    for (const RecordedText& x : Rec().texts)
        if (x.text == "VIT") vit = &x;
    ASSERT_NE(vit, nullptr);
    int pictureA = -1;
    for (const RecordedPicture& p : Rec().pictures)
        if (p.x1 >= boxA && (pictureA < 0 || p.x1 < pictureA)) pictureA = p.x1;
    EXPECT_EQ(vit->x - pictureA, BoxXOf(2235, 1, 12, 1, -1) - BoxXOf(2235, 1, 12, 1, 1));
}

TEST_F(CourseSheets, TheIofOptionsDrawThirdRowLinesTheClimbAndTheLengthInKilometres) {
    for (const char* c : {"32", "33", "34", "35", "36", "37"}) AddControl(c, {""});
    struct {
        SheetLayout layout;
        const char* length;
        const char* climb;
        std::vector<int> after;  // the rows a thicker line closes
    } cases[] = {
        {{}, "   2420", nullptr, {}},
        {{true, false, false}, "   2420", nullptr, {4, 7}},  // controls 3 and 6
        {{false, true, false}, "   2420", "120 m", {}},
        {{false, false, true}, "2.4 km", nullptr, {}},
        {{true, true, true}, "2.4 km", "120 m", {4, 7}},
    };
    for (auto& c : cases) {
        Rec() = PrintRecord{};
        SetSheetLayout(PrintSettings().Report, c.layout);
        TrackRec t = Course("VIT", {"S1", "31", "32", "33", "34", "35", "36", "37", "M1"}, 2420);
        t.Rise = 120;
        Print({t});
        EXPECT_EQ(TextOf(TextX(1, 5), HeaderY + 28), c.length);
        if (c.climb) {
            EXPECT_EQ(TextOf(TextX(1, 7), HeaderY + 28), c.climb);
        } else {
            EXPECT_EQ(TextAt(TextX(1, 7), HeaderY + 28), nullptr);
        }
        std::vector<int> after;
        for (const RecordedLine& l : Rec().lines)
            if (l.width == ThirdRowLineWidth(12)) {
                EXPECT_EQ(l.x1, Left(1, 1));
                EXPECT_EQ(l.x2, Left(1, SheetClosingLine));
                EXPECT_EQ(l.y1, l.y2);
                after.push_back((l.y1 - HeaderY) / Box - 1);
                EXPECT_EQ((l.y1 - HeaderY) % Box, 0);
            }
        EXPECT_EQ(after, c.after);
    }
    SetSheetLayout(PrintSettings().Report, {});
}
