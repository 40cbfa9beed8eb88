/*
 * Checks the in-memory file system on its own: what survives a power loss, how calls are counted
 * and made to fail, and when an open is refused. Each test builds a fresh MemFileSystem, works on
 * it through IsamFile handles, then compares returned codes and the bytes Contents gives. A fault
 * is armed before the call it should hit, and it acts on handles of different files alike.
 */
#include "tests/support/memfile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace bv::isam;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Returns the error code, 0 for success, and drops the number of bytes put, so a test about short
// writes has to call WriteAt itself.
int32_t Write(IsamFile& f, int64_t at, const std::string& s) {
    int32_t put = 0;
    return f.WriteAt(at, s.data(), int32_t(s.size()), put);
}

TEST(MemFile, ThePowerLossDropsWhatWasNotFlushed) {
    MemFileSystem fs;
    std::unique_ptr<IsamFile> a, b;
    ASSERT_EQ(fs.Create("a", a), 0);
    ASSERT_EQ(fs.Create("b", b), 0);
    Write(*a, 0, "flushed");
    a->Flush();
    // Overwrites the flushed bytes and grows the file from 7 to 12; the loss must take back both
    // the bytes and the length.
    Write(*a, 0, "FLUSHED+more");
    Write(*b, 0, "never");
    fs.PowerLoss();
    EXPECT_EQ(fs.Contents("a"), Bytes("flushed"));
    EXPECT_TRUE(fs.Exists("b"));
    EXPECT_TRUE(fs.Contents("b").empty());
    int32_t got = 0;
    char buf[4];
    EXPECT_EQ(a->ReadAt(0, buf, 4, got), ErrInvalidHandle) << "handles die with the power";
    std::unique_ptr<IsamFile> again;
    EXPECT_EQ(fs.Open("a", true, true, again), 0) << "and so do their locks";
}

TEST(MemFile, ARandomPowerLossKeepsEachUnflushedWriteWholeLostOrCutShort) {
    std::set<std::string> seen;
    // One seed shows one outcome, so the outcomes are gathered over many.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        MemFileSystem fs;
        std::unique_ptr<IsamFile> a;
        ASSERT_EQ(fs.Create("a", a), 0);
        Write(*a, 0, "ab");
        a->Flush();
        Write(*a, 2, "cd");
        Write(*a, 0, "AB");
        fs.PowerLoss(seed);
        const std::vector<uint8_t> c = fs.Contents("a");
        const std::string got(c.begin(), c.end());
        // Each of the two writes whole, lost or cut short, in their order;
        // the append may leave zeros where its bytes were lost.
        static const std::set<std::string> possible = [] {
            std::set<std::string> p;
            // Five tails times three heads give 15 states; "Ab" is the overwrite cut after one
            // byte. The explicit lengths keep the zero bytes, which would otherwise end the
            // literal.
            for (const std::string& tail : std::vector<std::string>{
                     "", "c", "cd", std::string("c\0", 2), std::string(2, '\0')})
                for (const char* head : {"ab", "Ab", "AB"}) p.insert(std::string(head) + tail);
            return p;
        }();
        EXPECT_TRUE(possible.count(got)) << seed << ": " << got;
        seen.insert(got);
    }
    for (const char* want : {"ab", "ABcd", "Abc", "abcd"}) EXPECT_TRUE(seen.count(want)) << want;
    EXPECT_TRUE(seen.count(std::string("AB\0\0", 4))) << "an append lost but the file grown";
}

TEST(MemFile, TheNthCallOfAKindFailsCountedAcrossFiles) {
    MemFileSystem fs;
    std::unique_ptr<IsamFile> a, b;
    fs.Create("a", a);
    fs.Create("b", b);
    fs.FailNth(MemFileSystem::Op::Write, 3, SysDiskFull);
    EXPECT_EQ(Write(*a, 0, "1"), 0);
    EXPECT_EQ(Write(*b, 0, "2"), 0);
    EXPECT_EQ(Write(*a, 1, "3"), SysDiskFull);
    EXPECT_TRUE(fs.FaultFired());
    // Offset 1 again: the failed write landed nothing, so the file ends as "14". The failed call
    // still counts, hence 4 below.
    EXPECT_EQ(Write(*a, 1, "4"), 0) << "one failure, not sticky";
    EXPECT_EQ(fs.Count(MemFileSystem::Op::Write), 4);
    EXPECT_EQ(fs.Contents("a"), Bytes("14"));

    fs.ClearFaults();
    fs.FailNth(MemFileSystem::Op::Flush, 1);
    fs.SetSticky(true);
    EXPECT_EQ(a->Flush(), SysWriteFault);
    EXPECT_EQ(Write(*b, 5, "x"), SysWriteFault) << "sticky: everything fails after it";
    EXPECT_EQ(b->Truncate(0), SysWriteFault);
    EXPECT_EQ(fs.Count(MemFileSystem::Op::Truncate), 1);
}

TEST(MemFile, AFailingWriteCanLandPartOfItsBytes) {
    MemFileSystem fs;
    std::unique_ptr<IsamFile> a;
    fs.Create("a", a);
    int32_t put = 0;
    fs.FailNth(MemFileSystem::Op::Write, 1, SysWriteFault, 3);
    EXPECT_EQ(a->WriteAt(0, "abcdef", 6, put), SysWriteFault);
    EXPECT_EQ(put, 3);
    // Counting starts anew at each arming, so 1 means the next write although one has already been
    // made.
    fs.FailNth(MemFileSystem::Op::Write, 1, 0, 2);  // a short write reported as success
    EXPECT_EQ(a->WriteAt(3, "XYZ", 3, put), 0);
    EXPECT_EQ(put, 2);
    EXPECT_EQ(fs.Contents("a"), Bytes("abcXY"));
}

TEST(MemFile, ExclusiveOpeningIsRefusedWhileTheFileIsOpen) {
    MemFileSystem fs;
    std::unique_ptr<IsamFile> a, b;
    fs.SetContents("f", Bytes("x"));
    EXPECT_EQ(fs.Open("f", true, true, a), 0);
    EXPECT_EQ(fs.Open("f", true, true, b), SysSharingViolation);
    EXPECT_EQ(fs.Open("g", true, true, b), ErrFileNotFound);
    a->Close();
    EXPECT_EQ(fs.Open("f", true, true, b), 0);
    // b still holds the file here, yet the injected code is returned, not the sharing violation.
    fs.FailNextOpen(ErrTooManyOpenFiles);
    EXPECT_EQ(fs.Open("f", false, false, a), ErrTooManyOpenFiles);
}

}  // namespace
