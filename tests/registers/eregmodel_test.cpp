/*
 * Checks the list models of the control and course registers and the forms that feed them. Fill
 * loads the register's lines into List, the selection there decides what EditEntry, EraseEntry and
 * Print work on, and EditEntry runs a dialog that changes the shared working record in CourseData
 * before it is stored. KontrFormOk and BanFormOk are the check a dialog makes on OK: they refuse
 * the input with a message or put it into the working record. A scripted dialog and a recording
 * printer stand in for the user and the paper.
 */
#include "registers/eregmodel.h"

#include <gtest/gtest.h>

#include <functional>

#include "coursedata_fixture.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "registers/courseforms.h"
#include "registers/courseregs.h"

using namespace bv::registers;

namespace {

// An edit dialog that does to the working record what a user would, then
// answers OK or cancel.
class ScriptedDialog : public RegEditDialog {
public:
    // Must be set before the dialog runs, as calling an empty std::function throws. What it
    // returns is the dialog's answer, true for OK.
    std::function<bool(bool add, int32_t rec)> act;
    int runs = 0;
    bool Run(bool add, int32_t rec) override {
        ++runs;
        return act(add, rec);
    }
};

class RecordingPrinter : public RegListPrinter {
public:
    // False plays a printer that cannot start; the title is recorded even then.
    bool starts = true;
    std::string title;
    std::vector<std::string> lines;
    bool stopped = false;
    bool Start(std::string_view t) override {
        title = t;
        return starts;
    }
    // Records place, total and text together, so "2/4 32.. " is the second of four lines.
    void Line(int i, int n, std::string_view text) override {
        lines.push_back(std::to_string(i) + "/" + std::to_string(n) + " " + std::string(text));
    }
    void Stop() override { stopped = true; }
};

class RegModelTest : public CourseDataTest {
protected:
    void SetUp() override {
        CourseDataTest::SetUp();
        MakeAll();
        ASSERT_TRUE(OpenDataSet());
    }
    // Data and index files of both registers joined, so that a single comparison notices a changed
    // key as well as a changed record.
    std::string CourseFiles() const {
        return Bytes(Path(RegisterFile::Kontr, "DAT")) + Bytes(Path(RegisterFile::Kontr, "IX")) +
               Bytes(Path(RegisterFile::Track, "DAT")) + Bytes(Path(RegisterFile::Track, "IX"));
    }
    // A selected line gets a "*" after its text, which lets one comparison cover order, text and
    // selection.
    static std::vector<std::string> Lines(const RegList& l) {
        std::vector<std::string> out;
        for (int i = 0; i < l.Count(); ++i)
            out.push_back(l.At(i).Text + (l.At(i).Selected ? "*" : ""));
        return out;
    }
    int IndexOf(const RegList& l, std::string_view text) {
        for (int i = 0; i < l.Count(); ++i)
            if (l.At(i).Text == text) return i;
        return -1;
    }
};

TEST(RegList, SortsByTextWithoutRegardToCase) {
    RegList l;
    // "b" and "B" are equal without regard to case and come out in the order they were added.
    for (const char* t : {"b", "A", "c", "B"}) l.Add(t, 1);
    std::vector<std::string> got;
    for (int i = 0; i < l.Count(); ++i) got.push_back(l.At(i).Text);
    EXPECT_EQ(got, (std::vector<std::string>{"A", "b", "B", "c"}));
    // Indexes go by the sorted list, so these are "b" and "c". The count text gives four places to
    // the total and four to the number selected.
    l.Select(1, true);
    l.Select(3, true);
    EXPECT_EQ(RegListCountText(l), "   4 [   2]");
}

// A control's code is filled with dots to four places. A course name is cut to 12 characters and
// filled to 13, so the 13 characters of LÅNGBANAN1234 lose the 4; the length follows,
// right-aligned in seven places.
TEST_F(RegModelTest, TheListLinesOfBothRegisters) {
    AddControl("31");
    AddControl("1");
    AddCourse("H21", {"31"}, 7400);
    AddCourse(Cp("LÅNGBANAN1234"), {}, 123456);
    KontrRegModel k;
    k.Fill();
    EXPECT_EQ(Lines(k.List), (std::vector<std::string>{"1... ", "31.. "}));
    BanRegModel b;
    b.Fill();
    EXPECT_EQ(Lines(b.List), (std::vector<std::string>{"H21..........   7400....",
                                                       Cp("LÅNGBANAN123. 123456....")}));
}

TEST_F(RegModelTest, AnEmptyRegisterOpensEmptyAndChangeDeletePrintDoNothing) {
    KontrRegModel k;
    k.Fill();
    EXPECT_EQ(k.List.Count(), 0);
    ScriptedDialog d;
    // The dialog would say OK, so the false below comes from the model, which has no entry to
    // change and never runs it.
    d.act = [](bool, int32_t) { return true; };
    EXPECT_FALSE(k.EditEntry(false, d));
    EXPECT_EQ(d.runs, 0);
    // 2 tells that there was nothing to delete, apart from the 0 of a refused deletion.
    EXPECT_EQ(k.EraseEntry(), 2);
    RecordingPrinter p;
    k.Print(p, "t");
    // The title is still empty because Start was not called at all.
    EXPECT_EQ(p.title, "");
}

TEST_F(RegModelTest, NewAddsSelectsOnlyTheNewEntry) {
    AddControl(" 31");
    AddControl(" 33");
    KontrRegModel k;
    k.Fill();
    // Selected beforehand to show that adding an entry takes the selection away from the others.
    k.List.Select(0, true);
    ScriptedDialog d;
    d.act = [](bool add, int32_t) {
        EXPECT_TRUE(add);
        EXPECT_TRUE(CourseData().Kontr.KodNr.Empty());  // cleared for the new record
        // Record number 0 stands for a record not yet stored, so no code in the register counts as
        // its own.
        return KontrFormOk(KontrFormInput{"32", {"rot"}}, 0).Ok;
    };
    ASSERT_TRUE(k.EditEntry(true, d));
    // Typed "32" gets the form the import gives a code.
    EXPECT_EQ(Lines(k.List), (std::vector<std::string>{" 31. ", " 32. *", " 33. "}));
    // The current line follows the new entry to its sorted place, between " 31" and " 33".
    EXPECT_EQ(k.Current(), 1);
    EXPECT_EQ(CourseData().Kontr.R[0], "ROT");
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{" 31", " 32", " 33"}));
}

// With two lines selected the change works on the first, " 31". As " 36" it sorts last, and both
// it and " 33" are still selected afterwards.
TEST_F(RegModelTest, AChangeMovesTheEntryAndKeepsItAmongTheSelected) {
    AddControl(" 31");
    AddControl(" 33");
    AddControl(" 35");
    KontrRegModel k;
    k.Fill();
    k.List.Select(0, true);
    k.List.Select(1, true);
    ScriptedDialog d;
    d.act = [](bool add, int32_t rec) {
        EXPECT_FALSE(add);
        EXPECT_EQ(CourseData().Kontr.KodNr, " 31");
        return KontrFormOk(KontrFormInput{"36", {}}, rec).Ok;
    };
    ASSERT_TRUE(k.EditEntry(false, d));
    EXPECT_EQ(Lines(k.List), (std::vector<std::string>{" 33. *", " 35. ", " 36. *"}));
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{" 33", " 35", " 36"}));
}

// The record number given to the form tells its own code from another's: "33" belongs to a
// different record and is refused, while "31" is the record's own and passes.
TEST_F(RegModelTest, KeepingTheOwnCodeIsAcceptedAndAnothersIsRefused) {
    AddControl("31");
    AddControl("33");
    KontrRegModel k;
    k.Fill();
    k.List.Select(0, true);
    std::vector<FormVerdict> verdicts;
    ScriptedDialog d;
    d.act = [&](bool, int32_t rec) {
        // The refused attempt has to come first, since the dialog answers with the last verdict.
        verdicts.push_back(KontrFormOk(KontrFormInput{"33", {}}, rec));
        verdicts.push_back(KontrFormOk(KontrFormInput{"31", {"x"}}, rec));
        return verdicts.back().Ok;
    };
    ASSERT_TRUE(k.EditEntry(false, d));
    ASSERT_EQ(verdicts.size(), 2u);
    EXPECT_FALSE(verdicts[0].Ok);
    EXPECT_EQ(verdicts[0].Message,
              Cp("Kontrollen finns redan registrerad. \"33\" Måste vara unik."));
    EXPECT_TRUE(verdicts[1].Ok);
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{"31", "33"}));
}

TEST_F(RegModelTest, CancellingAnEditLeavesTheFilesByteForByte) {
    AddControl("31", {"ROT"});
    AddControl("33");
    AddCourse("A", {"31"}, 1000);
    const std::string before = CourseFiles();
    // Change and add for the control register, then the same for the course register.
    struct {
        bool kontr;
        bool add;
    } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (auto& c : cases) {
        ScriptedDialog d;
        d.act = [&](bool, int32_t) {
            // Copied by value before the fields are touched; the working records are shared, so
            // the dialog itself has to put them back.
            const KontrRec k = CourseData().Kontr;
            const TrackRec t = CourseData().Track;
            CourseData().Kontr.KodNr = "99";
            CourseData().Track.Bana = "ZZ";
            CourseData().Kontr = k;  // the dialog's cancel puts its copy back
            CourseData().Track = t;
            return false;
        };
        KontrRegModel km;
        BanRegModel bm;
        // The cast gives both branches the common base type; without it the conditional would have
        // two unrelated class types and not compile.
        ERegModel& m = c.kontr ? static_cast<ERegModel&>(km) : bm;
        m.Fill();
        m.List.Select(0, true);
        EXPECT_FALSE(m.EditEntry(c.add, d));
        // Proves that the dialog did run, so the unchanged files are the work of the cancel and
        // not of an edit that never began.
        EXPECT_EQ(d.runs, 1);
        EXPECT_EQ(CourseFiles(), before) << c.kontr << c.add;
    }
}

// Course A uses 33, so 31 and 32 go and 33 stays. One refusal does not undo the deletions made
// before it, and the refused entry is no longer selected.
TEST_F(RegModelTest, DeletingThreeOfWhichOneIsUsedDeletesTwo) {
    AddControl("31");
    AddControl("32");
    AddControl("33");
    AddControl("34");
    AddCourse("A", {"33"});
    KontrRegModel k;
    k.Fill();
    for (int i = 0; i < 3; ++i) k.List.Select(i, true);
    EXPECT_EQ(k.EraseEntry(), 0);  // the last deletion was refused
    EXPECT_EQ(Lines(k.List), (std::vector<std::string>{"33.. ", "34.. "}));
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{"33", "34"}));
    std::string status;
    ASSERT_TRUE(k.TakeStatus(status));
    EXPECT_EQ(status, Cp("Kan ej radera denna kontroll då den används av någon bana."));
    // Taking the status empties it, so a message is handed over once.
    EXPECT_FALSE(k.TakeStatus(status));
}

TEST_F(RegModelTest, PrintsTheSelectedLinesInListOrderWithTheirPlaces) {
    for (const char* c : {"31", "32", "33", "34"}) AddControl(c);
    KontrRegModel k;
    k.Fill();
    // Selected in reverse to show that printing goes by list order. The places count the whole
    // list, giving 2/4 and 4/4 and not 1/2 and 2/2.
    k.List.Select(3, true);
    k.List.Select(1, true);
    RecordingPrinter p;
    k.Print(p, "banvima: kontroller");
    EXPECT_EQ(p.title, "banvima: kontroller");
    EXPECT_EQ(p.lines, (std::vector<std::string>{"2/4 32.. ", "4/4 34.. "}));
    EXPECT_TRUE(p.stopped);

    RecordingPrinter refused;
    refused.starts = false;
    k.Print(refused, "x");
    EXPECT_TRUE(refused.lines.empty());
    // A print that did not start must not be stopped either.
    EXPECT_FALSE(refused.stopped);
}

// The check ends at the first empty row, so the unregistered "99" below it passes and is stored as
// " 99". The gap is closed: four rows with one empty give three codes. In the second case "x1" is
// refused and Row is 2, counted from one.
TEST_F(RegModelTest, CourseFormChecksCodesDownToTheFirstEmptyRow) {
    AddControl("31");
    AddControl("32");
    AddCourse("B", {});
    struct {
        std::vector<std::string> codes;
        bool ok;
        int row;
        std::vector<std::string> stored;
    } cases[] = {
        {{"31", "32", "", "99"}, true, -1, {"31", "32", " 99"}},
        {{"31", "x1", "32"}, false, 2, {}},
        {{"32", "31"}, true, -1, {"32", "31"}},
    };
    for (auto& c : cases) {
        BanFormInput in;
        in.Bana = "h21";
        in.BanSize = "5300";
        for (size_t i = 0; i < c.codes.size(); ++i) in.Codes[i] = c.codes[i];
        // Cleared in each turn so that no code from the case before can pass for a stored one.
        ClearRec(CourseData().Track);
        // Rise is not among the fields set on the form here; the form must leave it as it was in
        // the working record.
        CourseData().Track.Rise = 40;
        FormVerdict v = BanFormOk(in, 0);
        EXPECT_EQ(v.Ok, c.ok);
        EXPECT_EQ(v.Row, c.row);
        if (!c.ok) {
            EXPECT_EQ(v.Message,
                      Cp("Kontrollen finns inte registrerad. \"X1\" Registrera kontrollen först."));
            continue;
        }
        const TrackRec& t = CourseData().Track;
        EXPECT_EQ(t.Bana, "H21");
        EXPECT_EQ(t.BanSize[0], 5300);
        EXPECT_EQ(t.Rise, 40);
        ASSERT_EQ(t.Antal, int16_t(c.stored.size()));
        for (size_t i = 0; i < c.stored.size(); ++i) EXPECT_EQ(t.KodNr[i], c.stored[i]);
    }
    BanFormInput dup;
    // Typed in lower case: the name is put in upper case before the register is searched, so "b"
    // meets the stored "B".
    dup.Bana = "b";
    FormVerdict v = BanFormOk(dup, 0);
    EXPECT_FALSE(v.Ok);
    EXPECT_EQ(v.Message, Cp("Banan finns redan registrerad. \"B\" Måste vara unik."));
}

TEST_F(RegModelTest, CourseFormShowsOnlyTheFirstAntalCodes) {
    TrackRec t;
    ClearRec(t);
    // Fills the rows beyond Antal too, so a form that ignored Antal would show "102" in the third
    // row.
    for (int i = 0; i < MaxCourseControls; ++i) t.KodNr[i] = std::to_string(100 + i);
    t.Antal = 2;
    BanFormInput in = BanFormShow(t);
    EXPECT_EQ(in.Codes[1], "101");
    EXPECT_EQ(in.Codes[2], "");
    t.Antal = 35;
    // Antal 35 reaches index 34, whose code is 100 + 34.
    EXPECT_EQ(BanFormShow(t).Codes[34], "134");
    EXPECT_EQ(BanRowLabel(1), "01");
    EXPECT_EQ(BanRowLabel(35), "35");
}

// The code is cut to three characters and a text to ten, so "stenblockxyz" loses its last two.
// Upper case also reaches letters outside ASCII, as "höjd" shows.
TEST_F(RegModelTest, ControlFormStoresUpperCaseCutTexts) {
    ClearRec(CourseData().Kontr);
    KontrFormInput in{"a1x9", {"stenblockxyz", Cp("höjd")}};
    ASSERT_TRUE(KontrFormOk(in, 0).Ok);
    const KontrRec& k = CourseData().Kontr;
    EXPECT_EQ(k.KodNr, "A1X");
    EXPECT_EQ(k.R[0], "STENBLOCKX");
    EXPECT_EQ(k.R[1], Cp("HÖJD"));
}

}  // namespace
