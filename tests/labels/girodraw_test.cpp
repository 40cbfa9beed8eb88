#include "labels/girodraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "labels/giroedit.h"
#include "labels/giroregister.h"
#include "printing/engine/print_engine_fixture.h"

using namespace bv::labels;

namespace {

struct Drawn {
    int x, y;
    std::string text;
    int size;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{" << d.x << ", " << d.y << ", \"" << d.text << "\", " << d.size << "}";
}

// The forms drawn on the recording printer at 254 dots per inch, where a
// pixel is a tenth of a millimetre, into a form rectangle whose top-left
// corner stands at (10, 20) below the page's corner. Fonts B 12, N 9, S 6
// and at half size b 6, n 4, s 3: a character is 5 x size pixels wide and a
// line 10 x size high.
class GiroDrawTest : public PrintEngine {
protected:
    const LabelRect form{10, -20, 2110, -1010};
    void SetUp() override {
        PrintEngine::SetUp();
        Rec().resolution = 254;
        Rec().pageWidth = 2100;
        Rec().pageHeight = 2970;
        PrinterSetupBlock b = TestSetupBlock();
        b.PageSetup.SetMargins(0, 0, 0, 0);
        PrintSettings().Label.PrinterSetup = b;
        PrintSettings().Label.Etcopies = 1;
        TGiroRec& r = GiroRegister().Giro;
        ClearRec(r);
        SetGiroText(r, "Avgift\r\nmedlem 2027");
        SetGiroAddress(r, "Anna Berg\r\nStorgatan 1\r\n123 45 By");
        r.TillG = "1234-5674";
        r.Mottagare = "OK Kompassen Linkoping";
        r.EgetKonto = "5168-2818";
        r.AttBetala = "1234567";
        r.Referens = "4711";
    }
    std::vector<Drawn> Draw(Tgirotyp kind) {
        EXPECT_TRUE(LabelPrintStart(GiroPrintTitle, &owner));
        const size_t before = Rec().texts.size();
        GiroDrawOp(kind)({}, form);
        std::vector<Drawn> out;
        for (size_t i = before; i < Rec().texts.size(); ++i) {
            const RecordedText& t = Rec().texts[i];
            out.push_back({t.x, t.y, t.text, t.size});
        }
        LabelPrintEnd();
        return out;
    }
};

TEST_F(GiroDrawTest, PlusgiroFieldsFitTheirBoxesAndTheAmountIsADigitRow) {
    // The amount 1234567 is written 1234567.00 from the right in boxes 36.3
    // apart, the point in a box of its own, 4 more after the 5th and the 8th
    // character. Each field takes the first font it fits in without word
    // wrap: the recipient would wrap into two lines of S, unwrapped it takes n.
    const std::vector<Drawn> want = {
        {280, 275, "Avgift", 12},
        {280, 395, "medlem 2027", 12},
        {1295, 400, "Anna Berg", 6},
        {1295, 460, "Storgatan 1", 6},
        {1295, 520, "123 45 By", 6},
        {1205, 125, "1234-5674", 4},
        {1165, 255, "OK Kompassen Linkoping", 4},
        {1430, 653, "5168-2818", 4},
        {1163, 805, "0", 4},
        {1127, 805, "0", 4},
        {1090, 805, ".", 4},
        {1054, 805, "7", 4},
        {1018, 805, "6", 4},
        {978, 805, "5", 4},
        {941, 805, "4", 4},
        {905, 805, "3", 4},
        {865, 805, "2", 4},
        {828, 805, "1", 4},
    };
    EXPECT_EQ(Draw(plusgiro), want);
}

TEST_F(GiroDrawTest, PostgiroRowsStepLeftAndThePointOfTheAmountOnlyMovesTheBox) {
    TGiroRec& r = GiroRegister().Giro;
    r.AttBetala = "150";
    r.Mottagare = "Kompassen";
    r.TillG = "902003-3";
    // 150.00 from the right: 0 and 0, a move of 34 for the point, then 0, 5
    // and 1, the drawn digits in boxes 63.5 apart (edges rounded to even).
    const std::vector<Drawn> want = {
        {1060, 170, "1", 6},         {996, 170, "1", 6},
        {933, 170, "7", 6},          {870, 170, "4", 6},
        {320, 320, "Avgift", 12},    {320, 440, "medlem 2027", 12},
        {1455, 400, "Anna Berg", 6}, {1455, 460, "Storgatan 1", 6},
        {1455, 520, "123 45 By", 6}, {1805, 170, "3", 6},
        {1742, 170, "-", 6},         {1678, 170, "3", 6},
        {1614, 170, "0", 6},         {1551, 170, "0", 6},
        {1488, 170, "2", 6},         {1424, 170, "0", 6},
        {1360, 170, "9", 6},         {1485, 285, "Kompassen", 6},
        {395, 728, "5168-2818", 4},  {1877, 700, "0", 6},
        {1814, 700, "0", 6},         {1716, 700, "0", 6},
        {1653, 700, "5", 6},         {1589, 700, "1", 6},
    };
    EXPECT_EQ(Draw(postgiro), want);
}

TEST_F(GiroDrawTest, BankgiroFieldsAreFittedAndTheAmountAlignedRight) {
    TGiroRec& r = GiroRegister().Giro;
    r.AttBetala = "150";
    r.Mottagare = "Kompassen";
    const std::vector<Drawn> want = {
        {755, 130, "Avgift", 12},
        {755, 250, "medlem 2027", 12},
        {455, 440, "Anna Berg", 6},
        {455, 500, "Storgatan 1", 6},
        {455, 560, "123 45 By", 6},
        {1320, 698, "1234-5674", 4},
        {1315, 470, "Kompassen", 12},
        {250, 698, "5168-2818", 4},
        // The amount ends at the box's right edge, 1100 from the corner.
        {1050, 698, "150", 4},
    };
    EXPECT_EQ(Draw(bankgiro), want);
}

TEST_F(GiroDrawTest, EmptyFieldsDrawNothingAndATooLongOneStartsAtTheCorner) {
    TGiroRec& r = GiroRegister().Giro;
    ClearRec(r);
    // 30 characters of s are 450 wide, more than the box of 370.
    r.TillG = std::string(30, '1');
    const std::vector<Drawn> want = {
        {1110, 120, std::string(30, '1'), 3},
        // The amount of a plusgiro form is always written: 0.00 for none.
        {1163, 805, "0", 4},
        {1127, 805, "0", 4},
        {1090, 805, ".", 4},
    };
    EXPECT_EQ(Draw(plusgiro), want);
    // Every try popped its font again.
    EXPECT_EQ(PrJob().savefontc, 0);
    // The kinds without a dialog have no layout either.
    EXPECT_TRUE(Draw(postgiro1).empty());
    EXPECT_TRUE(Draw(bankgiro1).empty());
}

TEST(GiroAmountText, AddsTheOereWhenThereIsNoPoint) {
    EXPECT_EQ(GiroAmountText("150"), "150.00");
    EXPECT_EQ(GiroAmountText(""), ".00");
    EXPECT_EQ(GiroAmountText("12.50"), "12.50");
}

TEST_F(GiroDrawTest, FourFormsOnOneColumnOfThreeRowsStartASecondSheet) {
    LabelSetting& s = PrintSettings().Label;
    s.EtXmarg = 0;
    s.EtYmarg = 0;
    s.EtXw = s.EtXdeln = 2100;
    s.EtYh = s.EtYdeln = 990;
    s.EtXn = 1;
    s.EtYn = 3;
    GiroRegister().Giro.Mottagare = "Kompassen";
    PrintGiro(bankgiro, 4, &owner);
    EXPECT_EQ(Rec().pages, 2);
    EXPECT_TRUE(Rec().ended);
    std::vector<std::pair<int, int>> recipients;  // page and y of each recipient
    for (const RecordedText& t : Rec().texts)
        if (t.text == "Kompassen") recipients.push_back({t.page, t.y});
    // The recipient box stands 420 below each form's top, centred 30 lower.
    const std::vector<std::pair<int, int>> want = {{1, 450}, {1, 1440}, {1, 2430}, {2, 450}};
    EXPECT_EQ(recipients, want);
    EXPECT_EQ(dialog.state.texts[TrapportText::Status1], "utskrift av giroblanketter");
    EXPECT_EQ(dialog.state.texts[TrapportText::Status2], "Ark nr:  2");
}

TEST_F(GiroDrawTest, EachPrintOfTheDialogGivesTheSettingsCopies) {
    PrintSettings().Label.Etcopies = 2;
    GiroRegister().Giro.Mottagare = "Kompassen";
    PrintGiro(bankgiro, 3, &owner);
    auto forms = [this] {
        int n = 0;
        for (const RecordedText& t : Rec().texts) n += t.text == "Kompassen";
        return n;
    };
    EXPECT_EQ(forms(), 6);
    // No copies in the dialog: no job at all.
    const std::vector<std::string> calls = Rec().calls;
    PrintGiro(bankgiro, 0, &owner);
    EXPECT_EQ(Rec().calls, calls);
}

}  // namespace
