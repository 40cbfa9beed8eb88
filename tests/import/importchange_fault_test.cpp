// An import file is one change of each register it writes, committed
// controls before courses: every write, flush and truncate of a whole import
// is made to fail in turn, and the machine loses power at every one of them
// with several choices of the unflushed writes that land. Each register is
// then the file's before or its after, sound, and courses are never after
// while controls are before.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/core.h"
#include "import/text/textimport.h"
#include "isam/engine_harness.h"
#include "registers/coursedata.h"
#include "registers/registerfiles.h"
#include "tests/support/corereset.h"
#include "tests/support/memcoursedata.h"

using namespace bv::import;

namespace {

const std::string Dir = "D";
const RegisterFile Registers[] = {RegisterFile::Kontr, RegisterFile::Track};

// The course data on an in-memory file system.
class Session : public MemCourseData {
public:
    explicit Session(MemFileSystem& fs) : MemCourseData(fs, Dir) {}
};

ImportOutcome Import(const std::string& text) {
    ImportFileReader reader;
    reader.OpenBytes(text);
    ImportContext ctx;
    return ImportLines(reader, ctx);
}

// Controls 100..139 and courses A to E, so that both key trees span pages.
std::string StartText() {
    std::string t = "*Kontroller\n";
    for (int c = 100; c < 140; ++c) t += std::to_string(c) + ",1.1,,,,,,,,10,20\n";
    t += "*Banor\n";
    for (char b = 'A'; b <= 'E'; ++b) t += std::string(1, b) + ",3000,40,100,101,102\n";
    return t;
}

// New controls and courses naming them, and rows that change existing ones.
std::string ChangeText() {
    std::string t = "*Kontroller\n";
    for (int c = 200; c < 230; ++c) t += std::to_string(c) + ",1.2,,,,,,,,11,21\n";
    t += "105,1.3,,,,,,,,12,22\n*Banor\n";
    for (char b = 'F'; b <= 'M'; ++b) t += std::string(1, b) + ",4000,50,200,201,229\n";
    t += "B,2500,30,105,205\n";
    return t;
}

std::map<std::string, std::vector<uint8_t>> StartFiles() {
    MemFileSystem fs;
    {
        Session s(fs);
        EXPECT_TRUE(NewDataSet());
        EXPECT_EQ(Import(StartText()), ImportOutcome::Completed);
        CloseDataSet();
    }
    std::map<std::string, std::vector<uint8_t>> files;
    for (const std::string& n : fs.Names()) files[n] = fs.Contents(n);
    return files;
}

const std::map<std::string, std::vector<uint8_t>>& Start() {
    static const auto files = StartFiles();
    return files;
}

void Put(MemFileSystem& fs) {
    for (auto& [n, bytes] : Start()) fs.SetContents(n, bytes);
}

struct Images {
    std::string controls, courses;
    bool operator==(const Images&) const = default;
};

Images Image(MemFileSystem& fs) {
    return {LogicalImage(fs, RegisterName(Dir, RegisterFile::Kontr)),
            LogicalImage(fs, RegisterName(Dir, RegisterFile::Track))};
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

const MemFileSystem::Op Ops[] = {MemFileSystem::Op::Write, MemFileSystem::Op::Flush,
                                 MemFileSystem::Op::Truncate};

const char* OpName(MemFileSystem::Op op) {
    return op == MemFileSystem::Op::Write   ? "write"
           : op == MemFileSystem::Op::Flush ? "flush"
                                            : "truncate";
}

class ImportChangeFaults : public ::testing::Test {
protected:
    void SetUp() override {
        MemFileSystem fs;
        Put(fs);
        Session s(fs);
        ASSERT_TRUE(s.Open());
        before = Image(fs);
        fs.ResetCounts();
        ASSERT_EQ(Import(ChangeText()), ImportOutcome::Completed);
        for (auto op : Ops) counts[int(op)] = fs.Count(op);
        after = Image(fs);
        ASSERT_NE(before.controls, after.controls);
        ASSERT_NE(before.courses, after.courses);
        EXPECT_EQ(Problems(fs), "");
        CloseDataSet();
    }

    // Each register before or after, and courses after only with controls.
    void ExpectWholeRegisters(const Images& image, const std::string& ctx) {
        EXPECT_TRUE(image.controls == before.controls || image.controls == after.controls) << ctx;
        EXPECT_TRUE(image.courses == before.courses || image.courses == after.courses) << ctx;
        if (image.courses == after.courses) {
            EXPECT_EQ(image.controls, after.controls) << ctx << ": courses name lost controls";
        }
        seen[{image.controls == after.controls, image.courses == after.courses}]++;
    }

    static Images Reopened(MemFileSystem& fs, const std::string& ctx) {
        Session s(fs);
        EXPECT_TRUE(s.Open()) << ctx << ": " << IsamError();
        EXPECT_EQ(Problems(fs), "") << ctx;
        return Image(fs);
    }

    Images before, after;
    int64_t counts[3] = {};
    std::map<std::pair<bool, bool>, int> seen;  // (controls after, courses after)
};

// Two registers, each one change: the journal, the data file, the index and
// the emptied journal once each, whatever the rows.
TEST_F(ImportChangeFaults, AWholeFileFlushesFourTimesForEachRegister) {
    EXPECT_EQ(counts[int(MemFileSystem::Op::Flush)], 8);
    EXPECT_EQ(counts[int(MemFileSystem::Op::Truncate)], 2);
}

TEST_F(ImportChangeFaults, AFailedWriteLeavesEachRegisterTheFilesBeforeOrAfter) {
    for (auto op : Ops) {
        for (int64_t n = 1; n <= counts[int(op)]; ++n) {
            const std::string ctx = std::string(OpName(op)) + " " + std::to_string(n);
            MemFileSystem fs;
            Put(fs);
            {
                Session s(fs);
                ASSERT_TRUE(OpenDataSet());
                fs.ResetCounts();
                fs.FailNth(op, n, SysWriteFault, 3);
                const ImportOutcome outcome = Import(ChangeText());
                fs.ClearFaults();
                const Images image = Image(fs);
                if (outcome == ImportOutcome::Completed) {
                    EXPECT_EQ(image, after) << ctx;
                }
                ExpectWholeRegisters(image, ctx);
                CloseDataSet();
            }
            ExpectWholeRegisters(Reopened(fs, ctx), ctx);
            if (HasFailure()) return;
        }
    }
    EXPECT_GT((seen[{false, false}]), 0);
    EXPECT_GT((seen[{true, false}]), 0) << "no failure fell between the two commits";
}

TEST_F(ImportChangeFaults, APowerLossAtAnyPointLeavesEachRegisterBeforeOrAfter) {
    for (uint32_t seed = 0; seed < 3; ++seed) {
        for (auto op : Ops) {
            for (int64_t n = 1; n <= counts[int(op)] + 1; ++n) {
                const std::string ctx = std::string("power lost at ") + OpName(op) + " " +
                                        std::to_string(n) + ", seed " + std::to_string(seed);
                MemFileSystem fs;
                Put(fs);
                ImportOutcome outcome;
                {
                    Session s(fs);
                    ASSERT_TRUE(OpenDataSet());
                    fs.ResetCounts();
                    fs.SetSticky(true);
                    fs.FailNth(op, n, SysIoDevice);
                    outcome = Import(ChangeText());
                    if (seed == 0)
                        fs.PowerLoss();
                    else
                        fs.PowerLoss(seed);
                }
                const Images image = Reopened(fs, ctx);
                if (outcome == ImportOutcome::Completed) {
                    EXPECT_EQ(image, after) << ctx << ": a completed import was lost";
                }
                ExpectWholeRegisters(image, ctx);
                if (HasFailure()) return;
            }
        }
    }
    EXPECT_GT((seen[{false, false}]), 0);
    EXPECT_GT((seen[{true, true}]), 0);
}

}  // namespace
