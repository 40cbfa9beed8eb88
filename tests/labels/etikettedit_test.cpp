/*
 * Exercises how a label's text is set, how its key is checked against the stored labels, and how
 * labels are printed. The tests work through one shared record, EtikettRegister().Etikett:
 * SetEtikettText fills it, and EtikettAddRecSelect stores it. The fixture needs a register opened
 * in a temporary folder and fixed sheet measures, so that printed positions can be worked out by
 * hand.
 */
#include "labels/etikettedit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "labels/etikettregister.h"
#include "printing/engine/print_engine_fixture.h"
#include "tests/support/tempfolder.h"

using namespace bv::labels;

namespace {

TEST(SetEtikettText, CutsTo240AndMarksPictures) {
    ResetCore();
    SetEtikettText(std::string(300, 'a'));
    EXPECT_EQ(EtikettRegister().Etikett.Etk.View().size(), 240u);
    SetEtikettPicture("/home/u/logo.png");
    EXPECT_EQ(EtikettRegister().Etikett.Etk.View(), "BITMAP/home/u/logo.png");
    EXPECT_EQ(EtikettPicturePath(), "/home/u/logo.png");
    // BITMAP stands on the second line here, and only the first line decides whether a label is a
    // picture, so no path comes back.
    SetEtikettText("Anna\r\nBITMAP/x.png");
    EXPECT_EQ(EtikettPicturePath(), "");
}

// The recording printer over a label register of its own, at 254 dots per
// inch on a 3x8 sheet.
class EtikettPrintTest : public PrintEngine {
protected:
    TempFolder tmp;
    std::string dir;
    EtikettRegModel model;
    void SetUp() override {
        PrintEngine::SetUp();
        ASSERT_TRUE(InitBtree({}));
        ASSERT_TRUE(tmp.Make("bvetp"));
        dir = tmp.Str();
        ASSERT_TRUE(OpenEtikettRegister(dir));
        Rec().resolution = 254;
        Rec().pageWidth = 2100;
        Rec().pageHeight = 2970;
        LabelSetting& s = PrintSettings().Label;
        s.PrinterSetup = TestSetupBlock();
        s.PrinterSetup.PageSetup.SetMargins(0, 0, 0, 0);
        s.EtXmarg = 0;
        s.EtYmarg = 0;
        // Steps equal to the label size leave no gap between labels, so column n starts at 700n
        // and row n at 300n.
        s.EtYh = s.EtYdeln = 300;
        s.EtXw = s.EtXdeln = 700;
        s.EtXn = 3;
        s.EtYn = 8;
        s.Etcopies = 1;
    }
    void TearDown() override {
        // The register is closed while the ISAM layer still runs, and the folder goes only when
        // its files are no longer open.
        CloseEtikettRegister();
        ExitIsam();
        tmp.Remove();
        PrintEngine::TearDown();
    }
    int32_t Add(std::string_view text) {
        ClearRec(EtikettRegister().Etikett);
        SetEtikettText(text);
        int32_t rec = 0;
        EXPECT_TRUE(EtikettAddRecSelect(true, rec));
        return rec;
    }
};

TEST_F(EtikettPrintTest, AKeyTakenByAnotherLabelIsFoundButNotItsOwn) {
    const int32_t rec = Add("Anna\r\nBerg");
    // Both texts have the first line "Anna" and so share a key. Record 0 excludes no stored label;
    // passing rec exempts the label's own key.
    EXPECT_TRUE(EtikettKeyTaken("Anna\r\nannan", 0));
    EXPECT_FALSE(EtikettKeyTaken("Anna\r\nannan", rec));
    EXPECT_FALSE(EtikettKeyTaken("Bo", 0));
}

TEST_F(EtikettPrintTest, AnEmptyLabelIsLookedUpUnderTheKeyItIsStoredUnder) {
    const int32_t rec = Add("");
    EXPECT_EQ(EtikettRegister().Etikett.Etk.View(), EmptyEtikettText);
    EXPECT_TRUE(EtikettKeyTaken("", 0));
    EXPECT_TRUE(EtikettKeyTaken("XXX\r\nannan rad", 0));
    EXPECT_FALSE(EtikettKeyTaken("", rec));
    // A text whose first line is empty keeps that empty key.
    const int32_t blank = Add("\r\nGatan 1");
    EXPECT_TRUE(EtikettKeyTaken("\r\nGatan 2", 0));
    EXPECT_FALSE(EtikettKeyTaken("\r\nGatan 2", blank));
}

TEST_F(EtikettPrintTest, TheDialogPrintsTheLabelNTimesInARow) {
    SetEtikettText("ABC");
    PrintEtikett(4, &owner);
    // One text per label, in the four first positions of the sheet.
    const std::vector<RecordedText> t = Rec().TextsOf(1);
    ASSERT_EQ(t.size(), 4u);
    const int lefts[] = {0, 700, 1400, 0};
    for (int i = 0; i < 4; ++i) {
        // "ABC" in B: 180 wide, 120 high, centred in 700 x 300.
        EXPECT_EQ(t[i].x, lefts[i] + 260) << i;
        EXPECT_EQ(t[i].y, (i / 3) * 300 + 90) << i;
    }
    EXPECT_EQ(dialog.state.texts[TrapportText::AntalTotal], "[    4]");
    PrintEtikett(0, &owner);
    EXPECT_EQ(Rec().TextsOf(1).size(), 4u);
}

TEST_F(EtikettPrintTest, TheRegisterWindowPrintsTheSelectedLabelsOneEach) {
    Add("Bo");
    Add("Ada");
    Add("Cy");
    // Fill lists by key, not by order of adding: Ada, Bo, Cy. Rows 0 and 2 are therefore Ada and
    // Cy.
    model.Fill();
    model.List.Select(0, true);
    model.List.Select(2, true);
    EtikettListPrinter printer(&owner);
    model.Print(printer, "ignored");
    std::vector<std::string> texts;
    for (const RecordedText& t : Rec().TextsOf(1)) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Ada", "Cy"}));
    // "Cy" is 120 wide, so it starts (700 - 120) / 2 = 290 into the second column.
    EXPECT_EQ(Rec().texts[Rec().texts.size() - 1].x, 700 + 290);
}

}  // namespace
