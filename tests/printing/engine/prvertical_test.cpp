#include "printing/engine/prvertical.h"

#include <string>

#include "foundation/numtext.h"
#include "print_engine_fixture.h"
#include "printing/engine/prpage.h"

using namespace bv::printing;

namespace {

// The body is 6300 high and the footer zone 198: a height h fits on a column
// that has used u when 6299 > u + h + 198.
constexpr int BodyH = 6300, FooterZone = 198;

// The list print of a register: heading, rule, one line per entry at column 5.
void ListPrint(int entries, const char* continuation) {
    PrShowStatus(1, "Kontroller");
    PrHeading("Kontroller");
    PrRule();
    for (int i = 1; i <= entries; ++i) {
        PrShowCounts(i, entries);
        PrReserveLines(continuation, 1);
        PrGotoX(5);
        PrWriteLn("Kontroll " + NumText(i, 3));
    }
    PrClosingPictures();
    printerexit(false);
}

}  // namespace

TEST_F(PrintEngine, AHeightFitsOnlyWhenTheBodyLessOneIsStrictlyGreater) {
    struct {
        long double used, h;
        bool fits;
    } cases[] = {
        {0, BodyH - 1 - FooterZone - 1, true},     {0, BodyH - 1 - FooterZone - 0.5L, true},
        {0, BodyH - 1 - FooterZone, false},  // equal is not greater
        {100, BodyH - 1 - FooterZone - 101, true}, {100, BodyH - 1 - FooterZone - 100, false},
    };
    ASSERT_TRUE(Start());
    for (auto& c : cases) {
        Job().UsedHeight = c.used;
        EXPECT_EQ(PrFitsPixels(false, c.h), c.fits) << double(c.used) << " " << double(c.h);
        EXPECT_EQ(Job().UsedHeight, c.used);  // never counted
        EXPECT_EQ(Job().CurrentColumn, 1);
        EXPECT_EQ(Rec().pages, 1);
    }
    printerexit(false);
}

TEST_F(PrintEngine, AReservationAtTheBoundaryBreaksOnlyWhenItDoesNotFit) {
    struct {
        long double h;
        int pages;
    } cases[] = {{BodyH - 1 - FooterZone - 1 - 10, 1}, {BodyH - 1 - FooterZone - 10, 2}};
    for (auto& c : cases) {
        Rec() = PrintRecord{};
        ASSERT_TRUE(Start());
        PrReservePixels("", 10);
        PrReservePixels("X", c.h);
        EXPECT_EQ(Rec().pages, c.pages) << double(c.h);
        printerexit(false);
    }
}

TEST_F(PrintEngine, FitsWithTheBreakFlagBreaksAndStartsTheAccountBelowTheHeader) {
    block.Columns = 2;  // fonts at half: S 3 (line 33), N 4.5 -> 4 (descent 8)
    ASSERT_TRUE(Start());
    Job().UsedHeight = 6000;
    EXPECT_FALSE(PrFitsLines(true, 10));
    EXPECT_EQ(Job().CurrentColumn, 2);
    EXPECT_EQ(Job().UsedHeight, 2 * 33 + 8);
    EXPECT_TRUE(PrFitsLines(true, 1));
    printerexit(false);
}

TEST_F(PrintEngine, AColumnBreakInAThreeColumnJobGoesToTheTopOfTheNextColumn) {
    block.PageSetup.SetFlags(0);
    block.PageSetup.SetMargins(508, 254, 0, 127);
    block.Columns = 3;
    ASSERT_TRUE(Start());
    // N at 3 points: line 33, character 15; S at 2: line 22, footer zone 66.
    Job().UsedHeight = 6510 - 1 - 66 - 33;  // one line of N does not fit any more
    PrReserveLines("Kontrollpunkter", 1);
    EXPECT_EQ(Job().CurrentColumn, 2);
    EXPECT_EQ(Rec().pages, 1);
    EXPECT_TRUE(Rec().lines.empty());  // no footer at a column break
    // Two empty lines, then the line reserved.
    EXPECT_EQ(Job().CurY, 60 + 2 * 33);
    EXPECT_EQ(Job().CurX, 1534 + 120 + 78 + 15);
    EXPECT_EQ(Job().UsedHeight, 3 * 33);
    PrGotoX(5);
    PrWriteLn("i kolumn 2");
    ASSERT_FALSE(Rec().texts.empty());
    EXPECT_EQ(Rec().texts.back().x, 1732 + 5 * 15);
    EXPECT_EQ(Rec().texts.back().size, 3);
    // The third column, then the page.
    Job().UsedHeight = 6510;
    PrReserveLines("Kontrollpunkter", 1);
    EXPECT_EQ(Job().CurrentColumn, 3);
    EXPECT_EQ(Rec().pages, 1);
    Job().UsedHeight = 6510;
    PrReserveLines("Kontrollpunkter", 1);
    EXPECT_EQ(Job().CurrentColumn, 1);
    EXPECT_EQ(Rec().pages, 2);
    EXPECT_EQ(Job().ReportPage, 2);
    printerexit(false);
}

TEST_F(PrintEngine, APageBreakDrawsTheFooterAndTheNextPageOpensWithTheContinuationHeader) {
    ASSERT_TRUE(Start());
    ListPrint(100, "Kontrollpunkter");
    ASSERT_EQ(Rec().pages, 2);
    const int y = BodyH + 300 - FooterZone;
    // Page 1: the footer line one pixel inside the body, then the two texts.
    std::vector<RecordedLine> l1 = Rec().LinesOf(1);
    ASSERT_FALSE(l1.empty());
    EXPECT_EQ(l1.back().x1, 300 + 4440 - 1);
    EXPECT_EQ(l1.back().x2, 300 + 1);
    EXPECT_EQ(l1.back().y1, y);
    std::vector<RecordedText> p1 = Rec().TextsOf(1);
    ASSERT_GE(p1.size(), 2u);
    const RecordedText& f1 = p1[p1.size() - 2];
    const RecordedText& f2 = p1[p1.size() - 1];
    EXPECT_EQ(f1.text, "\"Kontrollpunkter\" forts... ");
    EXPECT_EQ(f1.y, y + 66);
    EXPECT_EQ(f1.x, (4440 - int(f1.text.size()) * 30) / 2 + 300);
    EXPECT_EQ(f1.size, 6);
    EXPECT_EQ(f2.text, std::string(TestFooterText) + " " + TestStamp);
    EXPECT_EQ(f2.y, y + 2 * 66);
    // Page 2 opens with the continuation header, centred in characters of S.
    std::vector<RecordedText> p2 = Rec().TextsOf(2);
    ASSERT_FALSE(p2.empty());
    const std::string header = "forts.. \"Kontrollpunkter\" sida:   2";
    EXPECT_EQ(p2[0].text, header);
    EXPECT_EQ(p2[0].y, 300);
    EXPECT_EQ(p2[0].x, 300 + (4440 / 30 - int(header.size())) / 2 * 30);
    EXPECT_EQ(p2[0].size, 6);
    // The rule under it, two pixels wide, one pixel inside the column.
    std::vector<RecordedLine> l2 = Rec().LinesOf(2);
    ASSERT_FALSE(l2.empty());
    EXPECT_EQ(l2[0].y1, 300 + 66);
    EXPECT_EQ(l2[0].width, 2);
    EXPECT_EQ(l2[0].x1, 4440 - 1 + 300);
    EXPECT_EQ(l2[0].x2, 1 + 300);
    // The last page's footer has no "forts... ".
    std::vector<RecordedText> last = Rec().TextsOf(2);
    EXPECT_EQ(last[last.size() - 2].text, "");
    EXPECT_EQ(dialog.state.texts[TrapportText::RapportSidor], "  2");
    EXPECT_EQ(dialog.state.texts[TrapportText::AntalItem], "  100");
    EXPECT_EQ(dialog.state.texts[TrapportText::AntalTotal], "[  100]");
    EXPECT_EQ(dialog.state.progress, 100);
}

TEST_F(PrintEngine, AReportOnOnePageHasNoHeaderAndAFooterWithoutForts) {
    ASSERT_TRUE(Start());
    ListPrint(10, "Kontrollpunkter");
    EXPECT_EQ(Rec().pages, 1);
    for (const RecordedText& t : Rec().texts) EXPECT_EQ(t.text.find("forts"), std::string::npos);
}

TEST_F(PrintEngine, AnEmptyContinuationTextGivesJustFortsOnBrokenPages) {
    EXPECT_EQ(PrFooterLine1("", true), "forts... ");
    EXPECT_EQ(PrFooterLine1("", false), "");
    EXPECT_EQ(PrFooterLine1("Banor", false), "\"Banor\" ");
    EXPECT_EQ(PrContinuationHeader("", 12), "forts..  sida:  12");
}

TEST_F(PrintEngine, TheListPrintOf300ControlsTakesThePagesTheArithmeticPredicts) {
    // Page 1: heading (132) and its empty line (99), the rule (descent 12):
    // 243 used, then a line of 99 fits while 243 + 99 n + 198 < 6299, so 59
    // lines. Every later page: header (2 x 66) and rule (12) and the line
    // that broke: the same 243, so 59 lines a page, and 300 lines need 6.
    ASSERT_TRUE(Start());
    ListPrint(300, "Kontrollpunkter");
    EXPECT_EQ(Rec().pages, 6);
    int firstOnPage2 = 0;
    for (const RecordedText& t : Rec().TextsOf(2))
        if (t.text.rfind("Kontroll ", 0) == 0) {
            firstOnPage2 = std::stoi(t.text.substr(9));
            break;
        }
    EXPECT_EQ(firstOnPage2, 60);
    EXPECT_TRUE(Rec().HasText("forts.. \"Kontrollpunkter\" sida:   6"));
    EXPECT_FALSE(Rec().HasText("forts.. \"Kontrollpunkter\" sida:   7"));
}
