// A register change (an add, a change with its re-keying, a deletion with
// its un-keying, a description's re-import) is whole or absent: every write,
// flush and truncate of it is made to fail in turn, and the machine loses
// power at every one of them with several choices of the unflushed writes
// that land. After a failure the register is as before; after a power loss
// the next open finds every register sound, each record keyed, and the state
// before the change or after it (after, when the change reported success).
#include <gtest/gtest.h>

#include <functional>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/mymsg.h"
#include "isam/engine_harness.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "tests/support/corereset.h"
#include "tests/support/memcoursedata.h"

using namespace bv::registers;

namespace {

const std::string Dir = "D";
const RegisterFile Registers[] = {RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr};

// The course data on an in-memory file system.
class Session : public MemCourseData {
public:
    explicit Session(MemFileSystem& fs) : MemCourseData(fs, Dir) {}
};

std::string Image(MemFileSystem& fs) {
    std::string out;
    for (RegisterFile f : Registers) out += LogicalImage(fs, RegisterName(Dir, f)) + "\n";
    return out;
}

std::string Problems(MemFileSystem& fs) {
    std::string out;
    for (RegisterFile f : Registers) {
        const VerifyResult r = VerifyFileBlock(fs, RegisterName(Dir, f));
        if (!r.Readable) out += RegisterName(Dir, f) + ": unreadable\n";
        for (const std::string& p : r.Problems) out += p + "\n";
    }
    return out;
}

void AddControl(std::string_view code) {
    KontrRec& k = CourseData().Kontr;
    ClearRec(k);
    k.KodNr = code;
    k.R[0] = "ROT";
    int32_t n = 0;
    ASSERT_TRUE(AddRecSelect(Register::Kontr, true, n)) << IsamError();
}

void AddCourse(std::string_view bana, std::initializer_list<const char*> codes) {
    TrackRec& t = CourseData().Track;
    ClearRec(t);
    t.Bana = bana;
    for (const char* c : codes) t.KodNr[t.Antal++] = c;
    int32_t n = 0;
    ASSERT_TRUE(AddRecSelect(Register::Track, true, n)) << IsamError();
}

void AddDescription(std::string_view word, std::string_view text) {
    Rutb24Rec& d = CourseData().Rutb24;
    ClearRec(d);
    d.Sokord = word;
    d.Text = text;
    int32_t n = 0;
    ASSERT_TRUE(AddRecSelect(Register::Desc, true, n)) << IsamError();
}

// The data set every change starts from, as files.
std::map<std::string, std::vector<uint8_t>> StartFiles() {
    MemFileSystem fs;
    {
        Session s(fs);
        for (RegisterFile f : {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track,
                               RegisterFile::Kontr})
            CreateFileBlock(allStrng(RegisterName(Dir, f)), LayoutOf(f).RecLen, 1, KeyTableOf(f));
        EXPECT_TRUE(s.Open());
        AddDescription("ROT", Cp("rotvälta"));
        AddDescription("STEN", "sten");
        // Enough controls that the key tree has more than one page.
        for (int i = 0; i < 70; ++i) AddControl(std::to_string(100 + i));
        AddCourse("A", {"100", "101"});
        AddCourse("B", {"102"});
        int32_t gone = 0;
        EXPECT_TRUE(DelRecSelect(Register::Kontr, FindRtn, "169", gone, true));
        CloseDataSet();
    }
    std::map<std::string, std::vector<uint8_t>> files;
    for (const std::string& n : fs.Names()) files[n] = fs.Contents(n);
    return files;
}

// Finds key in reg and leaves it in the working record; its number, 0 if none.
int32_t Find(Register reg, std::string_view key) {
    int32_t rc = 0;
    bool exst = false, end = false;
    FixtSelect(reg, FindRtn, key, rc, exst, end);
    return exst ? rc : 0;
}

struct Change {
    const char* what;
    std::function<bool()> run;  // false when the change reported failure
    // The flushes it makes: the journal once, each file it wrote once, the
    // emptied journal once. A record's image before an overwrite in place
    // lies in the journal, and a free record's link waits for its flush.
    int64_t flushes;
};

const Change Changes[] = {
    {"add a control (reusing a free record)",
     [] {
         KontrRec& k = CourseData().Kontr;
         ClearRec(k);
         k.KodNr = "200";
         int32_t n = 0;
         return AddRecSelect(Register::Kontr, true, n);
     },
     4},
    {"add a course (appending a record)",
     [] {
         TrackRec& t = CourseData().Track;
         ClearRec(t);
         t.Bana = "C";
         int32_t n = 0;
         return AddRecSelect(Register::Track, true, n);
     },
     4},
    {"change a control and its key",
     [] {
         const int32_t n = Find(Register::Kontr, "150");
         CourseData().Kontr.KodNr = "050";
         return n != 0 && PutRecSelect(Register::Kontr, n);
     },
     4},
    {"change a course, key kept",
     [] {
         const int32_t n = Find(Register::Track, "B");
         CourseData().Track.Rise = 75;
         return n != 0 && PutRecSelect(Register::Track, n);
     },
     3},
    {"delete a control",
     [] {
         int32_t n = 0;
         return DelRecSelect(Register::Kontr, FindRtn, "120", n, true);
     },
     4},
    {"re-import a description",
     [] {
         int32_t n = Find(Register::Desc, "ROT");
         CourseData().Rutb24.Text = "ny text";
         CourseData().Rutb24.Ruta = 5;
         return n != 0 && AddRecSelect(Register::Desc, false, n);
     },
     3},
};

struct Outcome {
    std::string before, after;
    int64_t counts[3];
};

class RegisterChangeFaults : public ::testing::TestWithParam<size_t> {
protected:
    static const std::map<std::string, std::vector<uint8_t>>& Start() {
        static const auto files = StartFiles();
        return files;
    }
    static void Put(MemFileSystem& fs) {
        for (auto& [n, bytes] : Start()) fs.SetContents(n, bytes);
    }
    const Change& change() const { return Changes[GetParam()]; }

    Outcome DryRun() {
        MemFileSystem fs;
        Put(fs);
        Session s(fs);
        EXPECT_TRUE(s.Open());
        Outcome o;
        o.before = Image(fs);
        fs.ResetCounts();
        EXPECT_TRUE(change().run()) << change().what << ": " << IsamError();
        for (auto op :
             {MemFileSystem::Op::Write, MemFileSystem::Op::Flush, MemFileSystem::Op::Truncate})
            o.counts[int(op)] = fs.Count(op);
        o.after = Image(fs);
        EXPECT_NE(o.before, o.after);
        EXPECT_EQ(Problems(fs), "");
        return o;
    }

    // The image after reopening, checked sound with every record keyed.
    static std::string Reopened(MemFileSystem& fs, const std::string& ctx) {
        Session s(fs);
        EXPECT_TRUE(s.Open()) << ctx << ": " << IsamError();
        EXPECT_EQ(Problems(fs), "") << ctx;
        return Image(fs);
    }
};

const char* OpName(MemFileSystem::Op op) {
    return op == MemFileSystem::Op::Write   ? "write"
           : op == MemFileSystem::Op::Flush ? "flush"
                                            : "truncate";
}

// The calls of a change share one flush of the journal, and the change pays
// only the flushes its durability needs.
TEST_P(RegisterChangeFaults, AChangeFlushesOnlyWhatItsDurabilityNeeds) {
    const Outcome o = DryRun();
    EXPECT_EQ(o.counts[int(MemFileSystem::Op::Flush)], change().flushes) << change().what;
    // The one cut is the journal's, emptied to its one byte: no file grows
    // for a record's image and is cut back after.
    EXPECT_EQ(o.counts[int(MemFileSystem::Op::Truncate)], 1) << change().what;
}

TEST_P(RegisterChangeFaults, AFailedCallLeavesTheRegisterAsBefore) {
    const Outcome o = DryRun();
    int failed = 0;
    for (auto op :
         {MemFileSystem::Op::Write, MemFileSystem::Op::Flush, MemFileSystem::Op::Truncate}) {
        for (int64_t n = 1; n <= o.counts[int(op)]; ++n) {
            const std::string ctx =
                std::string(change().what) + ", " + OpName(op) + " " + std::to_string(n);
            MemFileSystem fs;
            Put(fs);
            bool ok;
            {
                Session s(fs);
                ASSERT_TRUE(s.Open());
                fs.ResetCounts();
                fs.FailNth(op, n, SysWriteFault, 3);
                ok = change().run();
                fs.ClearFaults();
                failed += !ok;
                // A failure after the change became durable (its journal cut)
                // may be tolerated: then it stands whole.
                EXPECT_EQ(Image(fs), ok ? o.after : o.before) << ctx;
                CloseDataSet();
            }
            EXPECT_EQ(Reopened(fs, ctx), ok ? o.after : o.before) << ctx;
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(failed, 0);
}

TEST_P(RegisterChangeFaults, APowerLossAtAnyPointFindsBeforeOrAfter) {
    const Outcome o = DryRun();
    int before = 0, after = 0;
    for (uint32_t seed = 0; seed < 4; ++seed) {
        for (auto op :
             {MemFileSystem::Op::Write, MemFileSystem::Op::Flush, MemFileSystem::Op::Truncate}) {
            for (int64_t n = 1; n <= o.counts[int(op)] + 1; ++n) {
                const std::string ctx = std::string(change().what) + ", power lost at " +
                                        OpName(op) + " " + std::to_string(n) + ", seed " +
                                        std::to_string(seed);
                MemFileSystem fs;
                Put(fs);
                bool ok;
                {
                    Session s(fs);
                    ASSERT_TRUE(s.Open());
                    fs.ResetCounts();
                    fs.SetSticky(true);
                    fs.FailNth(op, n, SysIoDevice);
                    ok = change().run();
                    if (seed == 0)
                        fs.PowerLoss();
                    else
                        fs.PowerLoss(seed);
                }
                const std::string image = Reopened(fs, ctx);
                if (ok)
                    EXPECT_EQ(image, o.after) << ctx << ": a completed change was lost";
                else
                    EXPECT_TRUE(image == o.before || image == o.after)
                        << ctx << ": neither before nor after";
                before += image == o.before;
                after += image == o.after;
                if (HasFailure()) return;
            }
        }
    }
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
}

std::string ChangeName(const ::testing::TestParamInfo<size_t>& info) {
    static const char* names[] = {"AddControl",   "AddCourse",     "ChangeControlKey",
                                  "ChangeCourse", "DeleteControl", "ReimportDescription"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Changes, RegisterChangeFaults,
                         ::testing::Range(size_t(0), std::size(Changes)), ChangeName);

}  // namespace
