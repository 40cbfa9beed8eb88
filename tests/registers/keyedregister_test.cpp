/*
 * Runs KeyedRegister on a small record type of its own, to show which behaviour comes from the
 * policy and which from the register itself. The register is bound to the record named working:
 * adding and rewriting take their data from there, and a read puts the stored record there. The
 * policy's functions are called along the way to build the key, fill, number and mend the record,
 * and to refuse or describe a deletion. Messages pass through the shared MyMsg, which the tests
 * clear wherever an old one could be mistaken for a new one.
 */
#include "registers/keyedregister.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/mymsg.h"
#include "foundation/shortstr.h"
#include "isam/isamtest.h"
#include "tests/support/corereset.h"

using namespace bv::registers;

namespace {

#pragma pack(push, 1)
// A register's record as the policy sees it: the status word, a key field,
// a number field and a field a read mends.
struct NoteRec {
    int32_t DataStatus;
    ShortStr<10> Name;
    int32_t Nr;
    uint8_t Mended;
    uint8_t Reserv[20];  // the engine's records are longer than a header
};
#pragma pack(pop)

IsamKeyStr NameKey(const NoteRec& r) {
    // The key is the name as it stands, so an empty name must be filled before the key is built.
    return IsamKeyStr(r.Name.View());
}
void FillName(NoteRec& r) {
    if (r.Name.Empty()) r.Name = "XXX";
}
void Mend(NoteRec& r) {
    r.Mended = 1;
}
void Number(NoteRec& r, int32_t n) {
    r.Nr = n;
}
// "Kept" stays, and keeps its name.
bool KeepsKept(const NoteRec& stored) {
    // The message is set only on a refusal, so a record that may go leaves MyMsg alone.
    if (stored.Name.View() != "Kept") return false;
    MyMsg() = "refused";
    return true;
}
bool KeepsKeptName(const NoteRec& stored, const NoteRec& working) {
    // A rewrite that keeps the name passes. The names are compared first, so KeepsKept, and with
    // it the message, comes into play only when they differ: "Kept" to "Renamed" is refused,
    // "Other" to "Renamed" is not.
    return stored.Name.View() != working.Name.View() && KeepsKept(stored);
}
std::string Deleted(const NoteRec& r) {
    return "gone " + r.Name.Str();
}

class KeyedRegisterTest : public IsamTest {
protected:
    IsamFileBlockPtr file = nullptr;
    NoteRec working{};

    void SetUp() override {
        ResetCore();
        IsamTest::SetUp();
        // The key length of 10 matches the ShortStr<10> the key is taken from.
        file = Make("NOTES", sizeof(NoteRec), {{10, false}});
    }
    void TearDown() override {
        IsamTest::TearDown();
        ResetCore();
    }
    // Entries not named here keep their defaults, so this register has no mending, numbering,
    // refusals or deletion text.
    static KeyedPolicy<NoteRec> Plain() { return {.KeyOf = NameKey, .FillEmpty = FillName}; }
    static KeyedPolicy<NoteRec> Full() {
        return {.KeyOf = NameKey,
                .FillEmpty = FillName,
                .Repair = Mend,
                .Number = Number,
                .RefusesRewrite = KeepsKeptName,
                .RefusesDelete = KeepsKept,
                .DeletedText = Deleted,
                .ReadsDeleted = true};
    }
    int32_t Add(KeyedRegister<NoteRec>& reg, const char* name) {
        // Starts from a zeroed record so that Nr or Mended from an earlier add or read cannot be
        // stored along with the new name.
        working = NoteRec{};
        working.Name = name;
        int32_t rec = 0;
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and need a
        // void function.
        EXPECT_TRUE(reg.AddRecSelect(true, rec)) << name;
        return rec;
    }
    std::string Bytes() const {
        // Takes in the status word and the reserve too; the record is packed, so there are no
        // padding bytes to differ by chance.
        return std::string(reinterpret_cast<const char*>(&working), sizeof working);
    }
};

}  // namespace

TEST_F(KeyedRegisterTest, ARegisterWithoutPolicyEntriesFillsTheKeyAndNothingMore) {
    KeyedRegister<NoteRec> reg(file, working, Plain());
    const int32_t empty = Add(reg, "");
    EXPECT_EQ(working.Name.View(), "XXX");
    // The braces make a copy: gtest takes its arguments by reference, and a reference cannot bind
    // to a packed field that may be unaligned.
    EXPECT_EQ(int32_t{working.Nr}, 0);
    int32_t rc = 0;
    bool exst = false, end = false;
    reg.FixtSelect(FindRtn, "XXX", rc, exst, end);
    EXPECT_TRUE(exst);
    EXPECT_EQ(rc, empty);
    EXPECT_EQ(working.Mended, 0);
    MyMsg() = "";
    int32_t d = empty;
    ASSERT_TRUE(reg.DelRecSelect(RcRtn, "", d, true));
    EXPECT_EQ(MyMsg().Str(), "");
}

TEST_F(KeyedRegisterTest, ThePolicyNumbersMendsRefusesAndTellsTheDeletion) {
    KeyedRegister<NoteRec> reg(file, working, Full());
    const int32_t kept = Add(reg, "Kept");
    // The number given to the policy is the record's own number in the file.
    EXPECT_EQ(int32_t{working.Nr}, kept);
    const int32_t other = Add(reg, "Other");
    EXPECT_EQ(int32_t{working.Nr}, other);

    int32_t rc = 0;
    bool exst = false, end = false;
    reg.FixtSelect(FindRtn, "Kept", rc, exst, end);
    ASSERT_TRUE(exst);
    // The record was added with Mended at 0, so the 1 was set by the read.
    EXPECT_EQ(working.Mended, 1);

    // The refusals leave the file as it was and tell why.
    const std::vector<uint8_t> before = File("NOTES.DAT");
    working.Name = "Renamed";
    EXPECT_FALSE(reg.PutRecSelect(kept));
    EXPECT_EQ(MyMsg().Str(), "refused");
    // Cleared so that the next "refused" must come from the deletion.
    MyMsg() = "";
    int32_t d = kept;
    // The working record still says "Renamed" here; the refusal goes by the stored record, whose
    // name is "Kept".
    EXPECT_FALSE(reg.DelRecSelect(RcRtn, "", d, true));
    EXPECT_EQ(MyMsg().Str(), "refused");
    EXPECT_EQ(File("NOTES.DAT"), before);

    // No record number is given; the deletion finds the record by its key and hands the number
    // back in d.
    d = 0;
    ASSERT_TRUE(reg.DelRecSelect(FindRtn, "Other", d, true));
    EXPECT_EQ(d, other);
    EXPECT_EQ(MyMsg().Str(), "gone Other");
}

TEST_F(KeyedRegisterTest, ADeletedRecordReachesTheWorkingRecordOnlyWhereThePolicySays) {
    // Both turns use the same file, with a name and a register of their own.
    for (bool readsDeleted : {false, true}) {
        KeyedPolicy<NoteRec> policy = Plain();
        policy.ReadsDeleted = readsDeleted;
        KeyedRegister<NoteRec> reg(file, working, policy);
        const std::string name = readsDeleted ? "Second" : "First";
        const int32_t gone = Add(reg, name.c_str());
        int32_t d = gone;
        ASSERT_TRUE(reg.DelRecSelect(RcRtn, "", d, true));
        working = NoteRec{};
        // A recognisable content, so that any write to the working record shows in the byte
        // comparison.
        working.Name = "Shown";
        const std::string shown = Bytes();

        int32_t rc = gone;
        // Both flags start as true, so the false expected below has to be set by the call.
        bool exst = true, end = true;
        reg.FixtSelect(RcRtn, "", rc, exst, end);
        EXPECT_FALSE(exst) << name;
        EXPECT_FALSE(end) << name;
        // The record is reported as missing in both turns; only with ReadsDeleted may its bytes
        // replace the shown ones.
        EXPECT_EQ(Bytes() == shown, !readsDeleted) << name;
    }
}
