/*
 * Exercises the select, add, put and delete routines on real register files, through the one
 * working record per register that CourseData() holds. A read brings a record into the working
 * record, and an add or put writes from there, so the order of calls matters. A change is done in
 * two steps: DelRecSelect with false as its last argument takes the key away but keeps the record,
 * then AddRecSelect with false writes the working record back under the same number and keys it.
 * The tests compare keys, record numbers, messages and often the bytes of the files, so that a
 * refused or cancelled operation is seen to leave no trace.
 */
#include "registers/registerops.h"

#include <gtest/gtest.h>

#include "coursedata_fixture.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"

using namespace bv::registers;

namespace {

// Gives each test a fresh set of registers, already open, and short forms of the calls the tests
// repeat.
class RegisterOpsTest : public CourseDataTest {
protected:
    // The files must exist before the data set is opened, and a test makes sense only when the
    // course registers did open, hence the fatal assertions.
    void SetUp() override {
        CourseDataTest::SetUp();
        MakeAll();
        ASSERT_TRUE(OpenDataSet());
        ASSERT_TRUE(CourseRegistersOpen());
    }

    struct Sel {
        int32_t Rc;
        bool Exst, FileEnd;
    };
    // rc goes in as the record number some routines start from and comes back in Rc as the routine
    // left it. The record itself lands in the working record, not in the result.
    static Sel Select(Register reg, FixtRtnTypes rtn, std::string_view key, int32_t rc) {
        Sel s{rc, false, false};
        FixtSelect(reg, rtn, key, s.Rc, s.Exst, s.FileEnd);
        return s;
    }

    // Both data and index files of the course registers, for "unchanged".
    std::string CourseFiles() const {
        // Data and index are taken together, so a key moved inside the index shows up even when no
        // record has changed.
        return Bytes(Path(RegisterFile::Kontr, "DAT")) + Bytes(Path(RegisterFile::Kontr, "IX")) +
               Bytes(Path(RegisterFile::Track, "DAT")) + Bytes(Path(RegisterFile::Track, "IX"));
    }
};

}  // namespace

TEST_F(RegisterOpsTest, TheRoutinesGiveExstAndFileEndAsTabled) {
    int32_t c = AddControl("C");
    int32_t a = AddControl("A");
    int32_t b = AddControl("B");
    int32_t gone = AddControl("D");
    // DelRecSelect takes the number by reference, so a copy is passed and gone keeps the deleted
    // record's number for the table below.
    int32_t dummy = gone;
    ASSERT_TRUE(DelRecSelect(Register::Kontr, RcRtn, "", dummy, true));

    // The two flags tell three cases apart: a record was found (Exst), there is nothing at or past
    // this place (FileEnd), or the number lies within the file but its record is deleted
    // (neither). Given a number, FindRcRtn and PrevRtn read that very record, just as RcRtn does.
    struct {
        const char* name;
        FixtRtnTypes rtn;
        const char* key;
        int32_t rcIn;
        int32_t rc;
        bool exst, fileEnd;
        const char* code;  // in the working record when exst
    } cases[] = {
        {"find", FindRtn, "B", 0, b, true, false, "B"},
        {"find missing", FindRtn, "BB", 0, -1, false, true, nullptr},
        {"search between", SearchRtn, "AB", 0, b, true, false, "B"},
        {"search past the end", SearchRtn, "Z", 0, -1, false, true, nullptr},
        {"record number", RcRtn, "", c, c, true, false, "C"},
        {"record number, FindRc", FindRcRtn, "", a, a, true, false, "A"},
        {"record number, Prev", PrevRtn, "", b, b, true, false, "B"},
        {"record 0", RcRtn, "", 0, 0, false, true, nullptr},
        {"above the highest", RcRtn, "", gone + 1, gone + 1, false, true, nullptr},
        {"negative", RcRtn, "", -3, -3, false, true, nullptr},
        {"deleted record", RcRtn, "", gone, gone, false, false, nullptr},
        {"clear", ClearRtn, "", 7, 0, false, true, nullptr},
    };
    for (auto& k : cases) {
        Sel s = Select(Register::Kontr, k.rtn, k.key, k.rcIn);
        // An rc of -1 in the table means the number returned for a missing key is left open, so it
        // is not compared.
        if (k.rc >= 0) {
            EXPECT_EQ(s.Rc, k.rc) << k.name;
        }
        EXPECT_EQ(s.Exst, k.exst) << k.name;
        EXPECT_EQ(s.FileEnd, k.fileEnd) << k.name;
        if (k.code) {
            EXPECT_EQ(CourseData().Kontr.KodNr.Str(), k.code) << k.name;
        }
    }
}

TEST_F(RegisterOpsTest, NextAfterClearWalksInKeyOrderAndEndsWithFileEnd) {
    AddControl("31");
    AddControl(" 9");
    AddControl("100");
    AddControl("31A");
    // Keys sort as text, not as numbers: the blank comes before the digits, "100" before "31"
    // because 1 is less than 3, and "31" before the longer "31A".
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{" 9", "100", "31", "31A"}));

    Sel s = Select(Register::Kontr, ClearRtn, "", 0);
    s = Select(Register::Kontr, NextRtn, "", s.Rc);
    EXPECT_TRUE(s.Exst);
    EXPECT_EQ(CourseData().Kontr.KodNr.Str(), " 9");
    // The result is dropped on purpose, so s.Rc is still the number of " 9" in the next call. That
    // NextRtn nevertheless reports the end shows it goes on from the key found last, not from the
    // number passed in.
    Select(Register::Kontr, FindRtn, "31A", 0);
    s = Select(Register::Kontr, NextRtn, "", s.Rc);
    EXPECT_FALSE(s.Exst);
    EXPECT_TRUE(s.FileEnd);
}

TEST_F(RegisterOpsTest, AClosedRegisterReadsAsTheEnd) {
    CloseDataSet();
    // Nothing is read from a closed register, and the caller gets the same answer as at the end of
    // an open one, so a loop that runs until FileEnd stops.
    for (FixtRtnTypes rtn : {FindRtn, NextRtn, SearchRtn, ClearRtn, RcRtn}) {
        Sel s = Select(Register::Track, rtn, "A", 1);
        EXPECT_FALSE(s.Exst) << rtn;
        EXPECT_TRUE(s.FileEnd) << rtn;
    }
}

TEST_F(RegisterOpsTest, AnEmptyKeyIsStoredAndKeyedAsXXX) {
    AddControl("");
    AddCourse("", {});
    AddDescription("", "tom", 5);
    EXPECT_EQ(Keys(Register::Kontr), std::vector<std::string>{"XXX"});
    EXPECT_EQ(Keys(Register::Track), std::vector<std::string>{"XXX"});
    EXPECT_EQ(Keys(Register::Desc), std::vector<std::string>{"XXX"});
    EXPECT_EQ(CourseData().Rutb24.Text.Str(), "tom");

    // A second empty key collides with the first: the engine refuses the key.
    ClearRec(CourseData().Kontr);
    // The cleared record has an empty code, which would again be keyed as "XXX". The add fails,
    // and the check after it shows that the first key still stands alone.
    int32_t n = 0;
    EXPECT_FALSE(AddRecSelect(Register::Kontr, true, n));
    EXPECT_EQ(Keys(Register::Kontr), std::vector<std::string>{"XXX"});
}

TEST_F(RegisterOpsTest, ADescriptionKnowsItsOwnRecordNumber) {
    AddDescription("ROT", "", 1);
    // A second record is used so that a RecNr left over from the first would be noticed.
    int32_t n = AddDescription("STEN", "sten", 2);
    Sel s = Select(Register::Desc, FindRtn, "STEN", 0);
    ASSERT_TRUE(s.Exst);
    EXPECT_EQ(s.Rc, n);
    EXPECT_EQ(CourseData().Rutb24.RecNr, n);
    EXPECT_EQ(CourseData().Rutb24.Ruta, 2);
}

TEST_F(RegisterOpsTest, ACancelledChangeRestoresTheExactFiles) {
    AddControl("31", {"ROT", "", "STEN"});
    int32_t n = AddControl("32", {"HÖJD"});
    AddControl("33");
    const std::string before = CourseFiles();

    // d is a copy because the call takes the number by reference; it is handed to AddRecSelect
    // later so that the record returns to its own place.
    int32_t d = n;
    ASSERT_TRUE(DelRecSelect(Register::Kontr, RcRtn, "", d, false));
    const KontrRec saved = CourseData().Kontr;
    // Between the two steps the record is still in use but has no key: a search by key misses it,
    // while a read by number finds it.
    EXPECT_FALSE(Select(Register::Kontr, FindRtn, "32", 0).Exst);
    EXPECT_TRUE(Select(Register::Kontr, RcRtn, "", n).Exst);
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{"31", "33"}));

    CourseData().Kontr = saved;  // what the dialog holds on entry
    CourseData().Kontr.KodNr = "99";
    CourseData().Kontr.R[0] = "ANNAT";
    CourseData().Kontr = saved;  // cancel
    ASSERT_TRUE(AddRecSelect(Register::Kontr, false, d));

    // Compares bytes, not just keys: putting back the same record under the same key must restore
    // both files exactly.
    EXPECT_EQ(CourseFiles(), before);
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{"31", "32", "33"}));
}

TEST_F(RegisterOpsTest, AChangeThatIsKeptMovesTheKey) {
    int32_t n = AddCourse("B", {"31", "32"}, 4500);
    int32_t d = n;
    ASSERT_TRUE(DelRecSelect(Register::Track, RcRtn, "", d, false));
    CourseData().Track.Bana = "A";
    CourseData().Track.BanSize[0] = 4700;
    // Writes to the number the record already had. The old key "B" went in the first step, so "A"
    // is the only key left, and Antal is still 2 because the delete had left the old record in the
    // working record.
    ASSERT_TRUE(AddRecSelect(Register::Track, false, d));
    EXPECT_EQ(Keys(Register::Track), std::vector<std::string>{"A"});
    Sel s = Select(Register::Track, FindRtn, "A", 0);
    EXPECT_EQ(s.Rc, n);
    EXPECT_EQ(CourseData().Track.BanSize[0], 4700);
    EXPECT_EQ(CourseData().Track.Antal, 2);
}

TEST_F(RegisterOpsTest, PutRecSelectRewritesWithoutTouchingTheKey) {
    int32_t n = AddCourse("A", {"31"}, 1000);
    // Rise is no part of the key, so the index must stay the same byte for byte; a put that
    // changes the key text does have to re-key.
    const std::string ix = Bytes(Path(RegisterFile::Track, "IX"));
    CourseData().Track.Rise = 45;
    EXPECT_TRUE(PutRecSelect(Register::Track, n));
    EXPECT_EQ(Bytes(Path(RegisterFile::Track, "IX")), ix);
    // Reads the course again, so that the value checked comes from the register and not from the
    // assignment above.
    Select(Register::Track, FindRtn, "A", 0);
    EXPECT_EQ(CourseData().Track.Rise, 45);
}

TEST_F(RegisterOpsTest, AUsedControlCannotBeDeletedUntilNoCourseListsIt) {
    AddControl("31");
    int32_t used = AddControl("32");
    AddCourse("A", {"31", "32"});
    int32_t b = AddCourse("B", {"32"});
    AddCourse("C", {" 31"});  // no control " 31": its row is that of "31"
    const std::string before = CourseFiles();

    int32_t d = 0;
    // A marker for the working record: the search for "32" and the check against the courses must
    // not overwrite what the caller holds there.
    CourseData().Kontr.KodNr = "KP";
    EXPECT_FALSE(DelRecSelect(Register::Kontr, FindRtn, "32", d, true));
    // Even a refused delete reports the number of the record it found.
    EXPECT_EQ(d, used);
    EXPECT_EQ(MyMsg().Str(), Cp("Kan ej radera denna kontroll då den används av någon bana."));
    EXPECT_EQ(CourseFiles(), before);
    EXPECT_EQ(CourseData().Kontr.KodNr.Str(), "KP");

    // Course A drops the code (a change), course B goes.
    int32_t a = 0;
    ASSERT_TRUE(DelRecSelect(Register::Track, FindRtn, "A", a, false));
    // Only the first Antal codes count, so course A now lists "31" alone. Course B still lists
    // "32", which is why the next delete is refused as well.
    CourseData().Track.Antal = 1;
    ASSERT_TRUE(AddRecSelect(Register::Track, false, a));
    EXPECT_FALSE(DelRecSelect(Register::Kontr, FindRtn, "32", d, true));
    ASSERT_TRUE(DelRecSelect(Register::Track, RcRtn, "", b, true));
    EXPECT_EQ(MyMsg().Str(), "Banan \"B\", raderad...");

    EXPECT_TRUE(DelRecSelect(Register::Kontr, FindRtn, "32", d, true));
    EXPECT_EQ(MyMsg().Str(), "Kontroll ,kodnr. \"32\", raderad...");
    EXPECT_EQ(Keys(Register::Kontr), std::vector<std::string>{"31"});
    EXPECT_FALSE(Select(Register::Kontr, RcRtn, "", used).Exst);
    // "31" is listed by course A, and reached by course C's " 31", which
    // prints the row of "31" while the register holds no " 31".
    EXPECT_FALSE(DelRecSelect(Register::Kontr, FindRtn, "31", d, true));
    ASSERT_TRUE(DelRecSelect(Register::Track, FindRtn, "A", a, true));
    // Course A is gone, but the " 31" of course C still falls back to "31", so the control stays
    // in use until C is deleted too.
    EXPECT_FALSE(DelRecSelect(Register::Kontr, FindRtn, "31", d, true));
    int32_t c = 0;
    ASSERT_TRUE(DelRecSelect(Register::Track, FindRtn, "C", c, true));
    EXPECT_TRUE(DelRecSelect(Register::Kontr, FindRtn, "31", d, true));
}

TEST_F(RegisterOpsTest, ACourseReachesTheControlItsRowPrints) {
    // Codes stored before every code had one form: a course's "31" reaches
    // the control " 31" while the register holds no "31".
    AddControl(" 31");
    AddControl("40");
    AddControl(" 40");
    AddCourse("OLD", {"31", " 40"});
    int32_t d = 0;
    EXPECT_FALSE(DelRecSelect(Register::Kontr, FindRtn, " 31", d, true));
    EXPECT_EQ(MyMsg().Str(), Cp("Kan ej radera denna kontroll då den används av någon bana."));
    // Re-coding it would leave the course's row without data.
    const Sel s = Select(Register::Kontr, FindRtn, " 31", 0);
    ASSERT_TRUE(s.Exst);
    // A put with a new code would move the key from " 31" to " 32", and the "31" in the course
    // would then reach no control.
    CourseData().Kontr.KodNr = " 32";
    EXPECT_FALSE(PutRecSelect(Register::Kontr, s.Rc));
    EXPECT_EQ(MyMsg().Str(), RekeyRefusedText(" 31"));
    // " 40" is stored as it is listed, so "40" is reached by nobody.
    EXPECT_TRUE(DelRecSelect(Register::Kontr, FindRtn, "40", d, true));
    EXPECT_FALSE(DelRecSelect(Register::Kontr, FindRtn, " 40", d, true));
}

TEST_F(RegisterOpsTest, CodesAfterAntalDoNotCount) {
    AddControl("33");
    // A course may list a code that has no control: "31" is never added here.
    AddCourse("A", {"31", "33"});
    int32_t a = 0;
    ASSERT_TRUE(DelRecSelect(Register::Track, FindRtn, "A", a, false));
    CourseData().Track.Antal = 1;  // "33" stays in entry 2, unlisted
    ASSERT_TRUE(AddRecSelect(Register::Track, false, a));
    int32_t d = 0;
    EXPECT_TRUE(DelRecSelect(Register::Kontr, FindRtn, "33", d, true));
}

TEST_F(RegisterOpsTest, DeletingWhatIsNotThereChangesNothing) {
    int32_t n = AddControl("31");
    int32_t gone = AddControl("32");
    int32_t d = gone;
    ASSERT_TRUE(DelRecSelect(Register::Kontr, RcRtn, "", d, true));
    const std::string before = CourseFiles();
    const int32_t used = UsedRecs(CourseData().KontrFile);

    // The first case passes the number of a live record together with an unknown key: the key
    // decides, and the delete must not fall back on the number.
    struct {
        const char* name;
        FixtRtnTypes rtn;
        const char* key;
        int32_t rec;
    } cases[] = {
        {"unknown key", FindRtn, "77", n},
        {"record 0", RcRtn, "", 0},
        {"beyond the file", RcRtn, "", gone + 1},
        {"a deleted record", RcRtn, "", gone},
    };
    for (auto& c : cases) {
        int32_t r = c.rec;
        EXPECT_FALSE(DelRecSelect(Register::Kontr, c.rtn, c.key, r, true)) << c.name;
        EXPECT_EQ(CourseFiles(), before) << c.name;
        // The count of used records is checked too, as a refused delete must not add to the free
        // records.
        EXPECT_EQ(UsedRecs(CourseData().KontrFile), used) << c.name;
    }
    // Record numbers belong to one register: n is a live control, but no description was added
    // under it.
    int32_t r = n;
    EXPECT_FALSE(DelRecSelect(Register::Desc, RcRtn, "", r, true));
}

TEST_F(RegisterOpsTest, AFreeSlotHoldingAnOldKeyDoesNotUnkeyItsSuccessor) {
    int32_t first = AddControl("32");
    int32_t second = AddControl("33");
    for (int32_t d : {first, second})
        ASSERT_TRUE(DelRecSelect(Register::Kontr, RcRtn, "", d, true));
    // The free chain is last in, first out: "32" comes back in the second
    // slot, and the first still holds the old "32".
    EXPECT_EQ(AddControl("32"), second);
    // The old text in the free slot names a key that now belongs to the second slot. A delete by
    // number must therefore see that the slot is free before it removes any key, or the live "32"
    // could no longer be found.
    int32_t d = first;
    EXPECT_FALSE(DelRecSelect(Register::Kontr, RcRtn, "", d, false));
    EXPECT_EQ(Select(Register::Kontr, FindRtn, "32", 0).Rc, second);
}

TEST_F(RegisterOpsTest, OldTextsAreRepairedOnReadAndTheKeyIsRemovedAsStored) {
    // A control as a DOS program stored it: "Å1", box A "ö".
    int32_t n = AddControl(
        "\x8F"
        "1",
        {"\x94"});
    int32_t plain = AddControl(Cp("Ö2"), {Cp("öra")});
    Sel s = Select(Register::Kontr, RcRtn, "", n);
    ASSERT_TRUE(s.Exst);
    // The repair happens in the working record on reading; the index still holds the key with the
    // DOS letter.
    EXPECT_EQ(CourseData().Kontr.KodNr.Str(), Cp("Å1"));
    EXPECT_EQ(CourseData().Kontr.R[0].Str(), Cp("ö"));
    ASSERT_TRUE(Select(Register::Kontr, RcRtn, "", plain).Exst);
    EXPECT_EQ(CourseData().Kontr.R[0].Str(), Cp("öra"));

    // The change protocol writes the repaired text and keys it.
    int32_t d = n;
    // The key must be removed in the form the index holds, 0x8F and "1". Removing the repaired
    // "Å1" would miss it and leave an old key pointing at this record.
    ASSERT_TRUE(DelRecSelect(Register::Kontr, RcRtn, "", d, false));
    EXPECT_FALSE(Select(Register::Kontr, FindRtn,
                        "\x8F"
                        "1",
                        0)
                     .Exst);
    EXPECT_EQ(CourseData().Kontr.KodNr.Str(), Cp("Å1"));
    ASSERT_TRUE(AddRecSelect(Register::Kontr, false, d));
    EXPECT_TRUE(Select(Register::Kontr, FindRtn, Cp("Å1"), 0).Exst);
    // One key per record is left. In 1252 Å is 0xC5 and Ö is 0xD6, hence the order.
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{Cp("Å1"), Cp("Ö2")}));
}

TEST_F(RegisterOpsTest, ARecordWithANonZeroStatusCountsAsAbsent) {
    int32_t n = AddCourse("A", {});
    int32_t d = n;
    ASSERT_TRUE(DelRecSelect(Register::Track, RcRtn, "", d, true));
    CourseData().Track.Bana = "X";
    Sel s = Select(Register::Track, RcRtn, "", n);
    EXPECT_FALSE(s.Exst);
    EXPECT_FALSE(s.FileEnd);
    // The deleted record's status does reach the working record although Exst is false, so a
    // caller must go by Exst before using what is there.
    EXPECT_NE(CourseData().Track.DataStatus, 0);
    // Nor can it be written as if it were live: that would break the free chain.
    EXPECT_FALSE(PutRecSelect(Register::Track, n));
    EXPECT_FALSE(AddRecSelect(Register::Track, false, d));
    EXPECT_TRUE(Keys(Register::Track).empty());
    // The refused writes must not bring the record back: it has no key and is not counted as used.
    EXPECT_EQ(UsedRecs(CourseData().TrackFile), 0);
}
