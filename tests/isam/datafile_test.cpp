/*
 * Checks the record calls of a fileblock, mostly by looking at the raw bytes of the data file
 * afterwards. Slot 0 is the header and record n starts at byte n * record length. Deleted records
 * form a chain that starts at the header's first field and runs through the first four bytes of
 * each free slot, with -1 at its end. AddRec takes from that chain before it lengthens the file.
 * After a call, IsamSuccess and IsamError tell how it went, so they are read before the next one.
 */
#include "isamtest.h"

using namespace bv::isam;

namespace {

class DataFile : public IsamTest {};

TEST_F(DataFile, NewFileHoldsOnlyItsHeaderSlot) {
    IsamFileBlockPtr fb = Make("REG", 116, {{10, false}, {5, true}});
    EXPECT_EQ(FileLen(fb), 1);
    EXPECT_EQ(UsedRecs(fb), 0);
    auto dat = File("REG.DAT");
    ASSERT_EQ(dat.size(), 116u);
    // The header's 32-bit fields in order: free head (-1 for an empty chain), number of free
    // records, number of record slots without the header, record length, number of keys.
    EXPECT_EQ(I32(dat, 0), -1);
    EXPECT_EQ(I32(dat, 4), 0);
    EXPECT_EQ(I32(dat, 8), 0);
    EXPECT_EQ(I32(dat, 12), 116);
    EXPECT_EQ(I32(dat, 16), 2);
    for (size_t i = 20; i < dat.size(); ++i) ASSERT_EQ(dat[i], 0) << i;
}

TEST_F(DataFile, DeletedRecordsAreReusedLastInFirstOut) {
    const int len = 40;
    IsamFileBlockPtr fb = Make("REG", len, {});
    int32_t ref = 0;
    for (int32_t want = 1; want <= 3; ++want) {
        AddRec(fb, ref, Record(len, want).data());
        ASSERT_TRUE(IsamSuccess());
        EXPECT_EQ(ref, want);
    }
    EXPECT_EQ(File("REG.DAT").size(), 4u * len);

    // Record 2 becomes the whole chain: the header points to 2, and the link at byte 2 * 40 = 80
    // is -1. The file keeps its 4 slots while the used records drop from 3 to 2.
    DeleteRec(fb, 2);
    ASSERT_TRUE(IsamSuccess());
    EXPECT_EQ(UsedRecs(fb), 2);
    EXPECT_EQ(FileLen(fb), 4);
    auto dat = File("REG.DAT");
    EXPECT_EQ(I32(dat, 0), 2);
    EXPECT_EQ(I32(dat, 2 * len), -1);
    AddRec(fb, ref, Record(len, 22).data());
    EXPECT_EQ(ref, 2);
    EXPECT_EQ(I32(File("REG.DAT"), 0), -1);

    // Each delete puts its record in front. After 3 and then 1 the chain reads 1, 3, -1, so the
    // next two adds return 1 and then 3 and the file does not grow.
    DeleteRec(fb, 3);
    DeleteRec(fb, 1);
    dat = File("REG.DAT");
    EXPECT_EQ(I32(dat, 0), 1);
    EXPECT_EQ(I32(dat, 4), 2);
    EXPECT_EQ(I32(dat, len), 3);
    AddRec(fb, ref, Record(len, 11).data());
    EXPECT_EQ(ref, 1);
    AddRec(fb, ref, Record(len, 33).data());
    EXPECT_EQ(ref, 3);
    EXPECT_EQ(FileLen(fb), 4);
    EXPECT_EQ(UsedRecs(fb), 3);
}

TEST_F(DataFile, RecordsReadBackAndOverwrite) {
    const int len = 30;
    IsamFileBlockPtr fb = Make("REG", len, {});
    int32_t ref = 0;
    AddRec(fb, ref, Record(len, 7).data());
    PutRec(fb, ref, Record(len, 8).data());
    ASSERT_TRUE(IsamSuccess());
    std::vector<uint8_t> back(len);
    GetRec(fb, ref, back.data());
    ASSERT_TRUE(IsamSuccess());
    EXPECT_EQ(back, Record(len, 8));
    // Reading record 0 is allowed, though PutRec refuses it; the bytes that come back are the
    // header, with the record length at offset 12.
    GetRec(fb, 0, back.data());
    EXPECT_EQ(I32(back, 12), len) << "record 0 is the header slot";
}

TEST_F(DataFile, RefusedCallsReportTheirNumbers) {
    const int len = 24;
    IsamFileBlockPtr fb = Make("REG", len, {});
    int32_t ref = 0;
    AddRec(fb, ref, Record(len, 1).data());
    std::vector<uint8_t> buf(len);
    // Only record 1 exists, so 2 is the first number out of range. DeleteRec reports it as such,
    // while GetRec reports a short read.
    struct {
        const char* what;
        std::function<void()> call;
        int64_t error;
    } cases[] = {
        {"DeleteRec 0", [&] { DeleteRec(fb, 0); }, IsamErrRecOutOfRange},
        {"DeleteRec beyond", [&] { DeleteRec(fb, 2); }, IsamErrRecOutOfRange},
        {"PutRec 0", [&] { PutRec(fb, 0, buf.data()); }, IsamErrPutRecZero},
        {"GetRec beyond", [&] { GetRec(fb, 2, buf.data()); }, IsamErrShortRead},
        {"AddKey without keys", [&] { AddKey(fb, 1, 1, "A"); }, IsamErrBadKeyNr},
        {"closed handle", [&] { GetRec(reinterpret_cast<IsamFileBlockPtr>(&buf), 1, buf.data()); },
         IsamErrNotAFileBlock},
        {"null handle", [&] { UsedRecs(nullptr); }, IsamErrNotAFileBlock},
    };
    for (auto& c : cases) {
        c.call();
        EXPECT_FALSE(IsamSuccess()) << c.what;
        EXPECT_EQ(IsamError(), c.error) << c.what;
    }
    // Both counts return 0 for a null handle, so a caller can tell this from an empty file only by
    // IsamError.
    EXPECT_EQ(UsedRecs(nullptr), 0);
    EXPECT_EQ(FileLen(nullptr), 0);
}

TEST_F(DataFile, DeletingAFreeRecordAgainIsRefused) {
    const int len = 24;
    IsamFileBlockPtr fb = Make("REG", len, {});
    int32_t ref = 0;
    AddRec(fb, ref, Record(len, 1).data());
    AddRec(fb, ref, Record(len, 2).data());
    DeleteRec(fb, 1);
    ASSERT_TRUE(IsamSuccess());
    auto before = File("REG.DAT");
    // If this were accepted, record 1 would be linked to itself, and later adds would hand out the
    // same slot over and over.
    DeleteRec(fb, 1);
    EXPECT_EQ(IsamError(), IsamErrRecOutOfRange);
    EXPECT_EQ(File("REG.DAT"), before);
}

TEST_F(DataFile, DamagedFreeHeadFailsAddAndChangesNothing) {
    const int len = 24;
    IsamFileBlockPtr fb = Make("REG", len, {});
    int32_t ref = 0;
    AddRec(fb, ref, Record(len, 1).data());
    CloseFileBlock(fb);
    auto dat = File("REG.DAT");
    // Only slots 0 and 1 exist, so a free head of 5 points past the end. The open accepts it, and
    // the damage is reported when AddRec first needs the chain.
    int32_t beyond = 5;
    std::memcpy(&dat[0], &beyond, 4);
    fs.SetContents("REG.DAT", dat);
    OpenFileBlock(fb, "REG");
    ASSERT_TRUE(IsamSuccess());
    AddRec(fb, ref, Record(len, 2).data());
    EXPECT_EQ(IsamError(), IsamErrFreeChainDamaged);
    EXPECT_EQ(File("REG.DAT"), dat);
    // The journal is back to its single byte, so the failed add leaves no entry to replay later.
    EXPECT_EQ(File("REG.DIA").size(), 1u);
}

TEST_F(DataFile, WritingToAReadOnlyFileblockIsRefused) {
    const int len = 24;
    IsamFileBlockPtr fb = Make("REG", len, {{4, false}});
    CloseFileBlock(fb);
    OpenFileBlock(fb, "REG", true, false, true, false);
    ASSERT_TRUE(IsamSuccess());
    int32_t ref = 0;
    std::vector<uint8_t> rec = Record(len, 1);
    AddRec(fb, ref, rec.data());
    EXPECT_EQ(IsamError(), IsamErrReadOnly);
    AddKey(fb, 1, 1, "A");
    EXPECT_EQ(IsamError(), IsamErrReadOnly);
    // Replaying reports a number of its own, not the one the other write calls give.
    ReplayJournal(fb);
    EXPECT_EQ(IsamError(), IsamErrReplayReadOnly);
    EXPECT_EQ(FileLen(fb), 1);
}

TEST_F(DataFile, NothingWorksBeforeTheEngineStarts) {
    IsamFileBlockPtr fb = Make("REG", 24, {});
    ExitIsam();
    ASSERT_TRUE(IsamSuccess());
    // The handle dates from before the exit, yet the error is that the engine is not started, not
    // that the handle is bad.
    EXPECT_EQ(FileLen(fb), 0);
    EXPECT_EQ(IsamError(), IsamErrNotStarted);
    CreateFileBlock("OTHER", 24, 0, KeyTable({}));
    EXPECT_EQ(IsamError(), IsamErrNotStarted);
}

}  // namespace
