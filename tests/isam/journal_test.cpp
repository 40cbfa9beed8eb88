#include <cstdio>
#include <map>

#include "isamtest.h"

using namespace bv::isam;

namespace {

constexpr int RecLen = 32;
constexpr int KeyLen = 8;

// Zero padding makes string order equal number order up to 99999: K(10) is "K00010", which sorts
// after K(9), "K00009". The six characters fit in KeyLen.
std::string K(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "K%05d", n);
    return b;
}

std::string Meaning(MemFileSystem& fs) {
    return Meaning(fs, "J", RecLen, KeyLen);
}

// A dialog file holding one header entry of the data file: the header as it
// was when the data file held one record, nothing to relink.
std::vector<uint8_t> DialogWithOneRecordHeader() {
    JournalHeaderEntry e{};
    e.Tag = 1000;
    e.FileNr = 0;
    // Begins with the head of the free chain (-1, none free), the number of free records (0) and
    // the number of records (1). The replay test reads that last one back at offset 8.
    DataFileHeader was{-1, 0, 1, RecLen, 1, 0};
    std::memcpy(e.Image, &was, 20);
    e.Link = -2;
    // The entry starts at offset 1, behind the single byte that an empty journal keeps too.
    std::vector<uint8_t> dia(1 + sizeof e, 0);
    std::memcpy(&dia[1], &e, sizeof e);
    return dia;
}

class Journal : public IsamTest {
protected:
    IsamFileBlockPtr fb = nullptr;

    void SetUp() override {
        IsamTest::SetUp();
        fb = Make("J", RecLen, {{KeyLen, false}});
    }
    // Uses n as both key and record number. No data record is written, so only the index grows.
    void Add(int n) {
        AddKey(fb, 1, n, IsamKeyStr(K(n)));
        ASSERT_TRUE(IsamSuccess()) << n << " " << IsamError();
    }
    // Acts as a restart: the engine is reset without closing the fileblock, and the old pointer is
    // dropped with it. Entries left in the journal are applied during the open.
    void Reopen() {
        ResetIsam();
        InitIsam(IsamModeSingle, 200);
        fb = nullptr;
        OpenFileBlock(fb, "J");
        ASSERT_TRUE(IsamSuccess()) << IsamError();
    }

    // For each kind of call (write, flush, truncate), runs op with its nth
    // call of that kind failing, for every n until op succeeds: each failure
    // must report repaired and leave the fileblock as before, in memory and on
    // disk. next prepares the op for the following kind.
    void EveryFailureIsRepaired(
        const std::function<void()>& op, int64_t repaired,
        const std::function<void()>& next = [] {}) {
        for (MemFileSystem::Op kind :
             {MemFileSystem::Op::Write, MemFileSystem::Op::Flush, MemFileSystem::Op::Truncate}) {
            // If op makes four writes, n = 1 to 4 each hit one of them; at n = 5 nothing fires, op
            // completes and the loop ends.
            for (int n = 1;; ++n) {
                // Taken anew each round, since op has changed the files once for every kind
                // already done.
                std::string before = Meaning(fs);
                int32_t used = UsedRecs(fb);
                fs.FailNth(kind, n);
                op();
                // Whether the fault fired decides if op should have failed or succeeded, so it is
                // noted before the faults are cleared.
                bool fired = fs.FaultFired();
                fs.ClearFaults();
                if (!fired) {
                    ASSERT_TRUE(IsamSuccess()) << IsamError();
                    break;
                }
                // A failed ASSERT leaves only this helper; the calling test goes on to its own
                // checks.
                ASSERT_EQ(IsamError(), repaired) << "failure " << n << " of kind " << int(kind);
                ASSERT_EQ(Meaning(fs), before) << "failure " << n << " of kind " << int(kind);
                ASSERT_EQ(UsedRecs(fb), used);
                ASSERT_EQ(File("J.DIA").size(), 1u);
            }
            next();
        }
    }
};

TEST_F(Journal, AFailedAppendOfARecordIsUndone) {
    int32_t ref = 0;
    std::vector<uint8_t> rec = Record(RecLen, 5);
    EveryFailureIsRepaired([&] { AddRec(fb, ref, rec.data()); }, IsamErrAddRecUndone);
    // One append succeeds for each of the three kinds. A failed attempt that kept its slot would
    // raise this count or the last record number.
    EXPECT_EQ(UsedRecs(fb), 3);
    EXPECT_EQ(ref, 3);
}

TEST_F(Journal, AFailedReuseOfAFreeRecordKeepsTheFreeChain) {
    int32_t ref = 0;
    std::vector<uint8_t> rec = Record(RecLen, 5);
    for (int i = 0; i < 3; ++i) AddRec(fb, ref, rec.data());
    DeleteRec(fb, 1);
    DeleteRec(fb, 3);
    std::vector<int32_t> refs;
    EveryFailureIsRepaired([&] { AddRec(fb, ref, rec.data()); }, IsamErrAddRecUndone,
                           [&] { refs.push_back(ref); });
    // Record 3 was freed last, so it heads the chain and is reused first, then 1. The third
    // success finds the chain empty and appends record 4.
    EXPECT_EQ(refs, (std::vector<int32_t>{3, 1, 4}));
}

TEST_F(Journal, AFailedDeletionKeepsTheRecordInUse) {
    int32_t ref = 0;
    std::vector<uint8_t> rec = Record(RecLen, 5);
    for (int i = 0; i < 4; ++i) AddRec(fb, ref, rec.data());
    DeleteRec(fb, 1);
    int32_t victim = 2;
    // The victim moves on after each success, so records 2, 3 and 4 are deleted, one per kind of
    // call.
    EveryFailureIsRepaired([&] { DeleteRec(fb, victim); }, IsamErrDeleteRecUndone,
                           [&] { ++victim; });
    auto dat = File("J.DAT");
    // With record 1 deleted beforehand, all four are free: the chain's head at offset 0 is the
    // last one deleted, and offset 4 counts them.
    EXPECT_EQ(I32(dat, 0), 4);
    EXPECT_EQ(I32(dat, 4), 4);
}

TEST_F(Journal, AFailedKeyInsertionLeavesTheTreeAsItWas) {
    // A tree with free pages, so that the insertion that splits takes two of
    // them (the leaf's new page and the new root).
    for (int n = 1; n <= 63; ++n) Add(n * 10);
    DeleteKey(fb, 1, 10, IsamKeyStr(K(10)));  // merge: pages 3 and 2 are free
    ASSERT_EQ(ReadIx(File("J.IX"), 1, KeyLen).FreeCount(), 2);
    // The one page still in use is full with 62 entries, so the next insertion must split it.
    ASSERT_EQ(ReadIx(File("J.IX"), 1, KeyLen).Count(1), 62);
    int n = 1;
    bool first = true;
    EveryFailureIsRepaired([&] { AddKey(fb, 1, 1, IsamKeyStr(K(n))); }, IsamErrAddKeyUndone,
                           [&] {
                               // Only the first success, at the end of the write failures, splits
                               // the page. The flush and truncate rounds insert into a tree that
                               // has room.
                               if (first) {
                                   IxView ix = ReadIx(File("J.IX"), 1, KeyLen);
                                   EXPECT_EQ(ix.FreeCount(), 0);
                                   EXPECT_EQ(ix.RootPage(), 2)
                                       << "page 3 for the leaf, then page 2 for the root";
                                   first = false;
                               }
                               ++n;
                           });
    // The 62 entries plus K(1), K(2) and K(3), one for each kind of call.
    EXPECT_EQ(ReadIx(File("J.IX"), 1, KeyLen).KeyCount(), 65);
}

TEST_F(Journal, AFailedKeyDeletionLeavesTheTreeAsItWas) {
    for (int n = 1; n <= 300; ++n) Add(n);
    int n = 1;
    EveryFailureIsRepaired([&] { DeleteKey(fb, 1, n, IsamKeyStr(K(n))); }, IsamErrDeleteKeyUndone,
                           [&] { ++n; });
    // Three deletions have succeeded, so n is 4 here and the rest of the tree is emptied without
    // faults.
    for (int m = n; m <= 300; ++m) DeleteKey(fb, 1, m, IsamKeyStr(K(m)));
    IxView ix = ReadIx(File("J.IX"), 1, KeyLen);
    // Root page 0 means an empty tree. The free count must then equal the page count, or a page
    // was lost on the way.
    EXPECT_EQ(ix.RootPage(), 0);
    EXPECT_EQ(ix.FreeCount(), ix.PageCount());
}

TEST_F(Journal, AnOperationCutShortByAPowerLossIsUndoneAtTheNextOpen) {
    for (int n = 1; n <= 62; ++n) Add(n * 10);
    std::string before = Meaning(fs);
    for (int n = 1;; ++n) {
        fs.FailNth(MemFileSystem::Op::Write, n);
        // Everything after the nth write fails too, so the engine cannot repair the files itself
        // and the work falls to the next open.
        fs.SetSticky(true);
        AddKey(fb, 1, 1, IsamKeyStr(K(1)));  // splits the root
        bool fired = fs.FaultFired();
        fs.PowerLoss();
        Reopen();
        // In the round without a fault the power still goes, so the 63 keys below also show that a
        // completed insertion had been flushed.
        if (!fired) break;
        ASSERT_EQ(Meaning(fs), before) << "cut at write " << n;
        ASSERT_EQ(File("J.DIA").size(), 1u);
    }
    EXPECT_EQ(ReadIx(File("J.IX"), 1, KeyLen).KeyCount(), 63);
}

TEST_F(Journal, AnUndoCutShortIsFinishedAtTheNextOpen) {
    for (int n = 1; n <= 62; ++n) Add(n * 10);
    std::string before = Meaning(fs);
    // A dry run counts the calls of the splitting insertion.
    auto saved = fs.Names();
    std::map<std::string, std::vector<uint8_t>> files;
    for (auto& f : saved) files[f] = fs.Contents(f);
    // Zeroes the counters so that they cover this one insertion only.
    fs.ResetCounts();
    Add(1);
    int64_t writes = fs.Count(MemFileSystem::Op::Write);
    int64_t flushes = fs.Count(MemFileSystem::Op::Flush);
    for (auto& [f, bytes] : files) fs.SetContents(f, bytes);
    // The engine's memory still reflects the trial insertion, so it must read the restored files
    // afresh.
    Reopen();
    ASSERT_EQ(Meaning(fs), before);

    // The emptied journal does not become durable, so the insertion is
    // undone; that undo fails at its first write to the index.
    fs.FailNth(MemFileSystem::Op::Flush, flushes);
    // The count starts when the fault is armed, so this is the second write beyond the insertion's
    // own and falls within the undo.
    fs.FailNth(MemFileSystem::Op::Write, writes + 2);
    AddKey(fb, 1, 1, IsamKeyStr(K(1)));
    EXPECT_FALSE(IsamSuccess());
    fs.ClearFaults();
    Reopen();  // the process ends without closing
    EXPECT_EQ(Meaning(fs), before);
    EXPECT_EQ(File("J.DIA").size(), 1u);
}

TEST_F(Journal, AHeaderEntryLeftInTheDialogFileIsReplayedAtOpen) {
    int32_t ref = 0;
    std::vector<uint8_t> rec = Record(RecLen, 5);
    for (int i = 0; i < 2; ++i) AddRec(fb, ref, rec.data());
    CloseFileBlock(fb);
    std::vector<uint8_t> dia = DialogWithOneRecordHeader();
    fs.SetContents("J.DIA", dia);
    OpenFileBlock(fb, "J");
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    // The header takes slot 0, so one record gives a length of 2. Before the replay it was 3.
    EXPECT_EQ(FileLen(fb), 2);
    EXPECT_EQ(I32(File("J.DAT"), 8), 1);
    EXPECT_EQ(File("J.DIA").size(), 1u);
    EXPECT_EQ(File("J.DAT").size(), 2u * RecLen) << "the slot the undone append made is cut";
}

TEST_F(Journal, ATornLastEntryIsNotReplayed) {
    int32_t ref = 0;
    std::vector<uint8_t> rec = Record(RecLen, 5);
    for (int i = 0; i < 2; ++i) AddRec(fb, ref, rec.data());
    CloseFileBlock(fb);
    std::vector<uint8_t> dia = DialogWithOneRecordHeader();
    // Cuts the image short. An incomplete entry is dropped without an error, so both records stay
    // and the length remains 3.
    dia.resize(1 + 20);  // the entry was never written completely
    fs.SetContents("J.DIA", dia);
    OpenFileBlock(fb, "J");
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    EXPECT_EQ(FileLen(fb), 3);
    EXPECT_EQ(File("J.DIA").size(), 1u);
}

TEST_F(Journal, WhatCannotBeAnEntryFailsTheOpen) {
    CloseFileBlock(fb);
    struct {
        const char* what;
        std::vector<uint8_t> dia;
        int64_t error;
    } cases[] = {
        {"an unknown value", {0, 0x37, 0x01, 0, 0}, IsamErrReplayFailed},
        {"a header of a key that does not exist", {0, 0xE8, 0x03, 0x05, 0x00}, IsamErrReplayFailed},
        {"a workstation table", {0, 0xD0, 0x07, 1, 2, 3}, 0},
    };
    for (auto& c : cases) {
        auto dia = c.dia;
        // Zeros fill up the short cases, because an entry cut short would be dropped silently and
        // the open would succeed.
        if (c.error == IsamErrReplayFailed && dia.size() < 37) dia.resize(37, 0);
        fs.SetContents("J.DIA", dia);
        OpenFileBlock(fb, "J");
        EXPECT_EQ(IsamError(), c.error) << c.what;
        if (fb) CloseFileBlock(fb);
    }
}

TEST_F(Journal, ALeftoverJournalIsReplayedBeforeTheNextChange) {
    // The journal cannot be emptied: the record write is undone, and the
    // entries stay until they can be applied.
    int32_t ref = 0;
    std::vector<uint8_t> rec = Record(RecLen, 5);
    AddRec(fb, ref, rec.data());
    std::string before = Meaning(fs);
    fs.FailNth(MemFileSystem::Op::Truncate, 1);
    // Sticky, so that the undo cannot empty the journal either and its entries remain for the next
    // call.
    fs.SetSticky(true);
    AddRec(fb, ref, rec.data());
    EXPECT_FALSE(IsamSuccess());
    fs.ClearFaults();
    EXPECT_GT(File("J.DIA").size(), 1u);
    // Applies the leftover entries first, then appends. The undone append gave its number back, so
    // this record gets 2 again.
    AddRec(fb, ref, rec.data());
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    EXPECT_EQ(ref, 2);
    EXPECT_EQ(UsedRecs(fb), 2);
    EXPECT_EQ(File("J.DIA").size(), 1u);
}

}  // namespace

// A replay that is itself cut short, at any write, flush or cut, is finished
// by the next open: the files are never left where the journal names records
// or pages the replay has already cut away.
TEST_F(Journal, AReplayCutShortAtAnyStepIsFinishedByTheNextOpen) {
    std::vector<uint8_t> rec(RecLen, 'a');
    std::fill(rec.begin(), rec.begin() + 4, 0);  // the status word of a record in use
    for (int n = 1; n <= 5; ++n) {
        int32_t ref = 0;
        rec[4] = uint8_t('0' + n);
        AddRec(fb, ref, rec.data());
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        Add(ref);
    }
    const std::string before = Meaning(fs);
    // A rewrite of record 3 cut short at its last write: its before-image
    // is in the journal.
    fs.ResetCounts();
    rec[4] = '3';
    rec[5] = 'b';
    PutRec(fb, 3, rec.data());
    const int64_t writes = fs.Count(MemFileSystem::Op::Write);
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    // Undo the rewrite by hand, back to the state before it.
    Reopen();
    rec[5] = 'a';
    PutRec(fb, 3, rec.data());
    ASSERT_TRUE(IsamSuccess());
    ASSERT_EQ(Meaning(fs), before);
    fs.FailNth(MemFileSystem::Op::Write, writes);
    fs.SetSticky(true);
    rec[5] = 'b';
    PutRec(fb, 3, rec.data());
    fs.ClearFaults();
    ASSERT_GT(File("J.DIA").size(), 1u) << "the cut rewrite left its journal";
    std::map<std::string, std::vector<uint8_t>> crashed;
    for (const std::string& f : fs.Names()) crashed[f] = fs.Contents(f);

    for (MemFileSystem::Op kind :
         {MemFileSystem::Op::Write, MemFileSystem::Op::Flush, MemFileSystem::Op::Truncate}) {
        for (int n = 1;; ++n) {
            for (auto& [f, bytes] : crashed) fs.SetContents(f, bytes);
            ResetIsam();
            InitIsam(IsamModeSingle, 200);
            fb = nullptr;
            fs.FailNth(kind, n);
            fs.SetSticky(true);  // the process dies at that step
            OpenFileBlock(fb, "J");
            const bool fired = fs.FaultFired();
            fs.ClearFaults();
            Reopen();
            ASSERT_EQ(Meaning(fs), before)
                << "replay cut at step " << n << " of kind " << int(kind);
            ASSERT_EQ(File("J.DIA").size(), 1u);
            if (!fired) break;
        }
    }
}

namespace {

JournalHeaderEntry DataHeaderEntry(const DataFileHeader& h, int32_t mark = 0, int32_t value = 0) {
    JournalHeaderEntry e{};
    e.Tag = JournalHeaderTag;
    std::memcpy(e.Image, &h, 20);
    std::memcpy(e.Image + 20, &mark, 4);
    std::memcpy(e.Image + 24, &value, 4);
    e.Link = JournalNoLink;
    return e;
}

}  // namespace

// A journal of an earlier version, whose record image sits in a backup slot
// beyond the records, is still replayed: the record gets its bytes back and
// the slot is cut off.
TEST_F(Journal, ABackupSlotOfAnEarlierVersionIsReplayed) {
    std::vector<uint8_t> rec(RecLen, 'a');
    std::fill(rec.begin(), rec.begin() + 4, 0);
    for (int n = 1; n <= 3; ++n) {
        int32_t ref = 0;
        AddRec(fb, ref, rec.data());
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        Add(ref);
    }
    const std::string before = Meaning(fs);
    ResetIsam();
    // Record 2 overwritten after its old bytes went to slot 8.
    std::vector<uint8_t> dat = fs.Contents("J.DAT");
    dat.resize(9 * RecLen, 0);
    std::memcpy(&dat[8 * RecLen], &dat[2 * RecLen], RecLen);
    std::fill(dat.begin() + 2 * RecLen + 4, dat.begin() + 3 * RecLen, 'z');
    fs.SetContents("J.DAT", dat);
    DataFileHeader h{};
    std::memcpy(&h, dat.data(), 20);
    DataFileHeader named = h;
    named.FreeHead = 2;
    const JournalHeaderEntry image = DataHeaderEntry(named, JournalRecordImageMark, 8);
    std::vector<uint8_t> dia(1, JournalSealedByte);
    dia.insert(dia.end(), reinterpret_cast<const uint8_t*>(&image),
               reinterpret_cast<const uint8_t*>(&image) + sizeof image);
    const int32_t end = int32_t(dia.size() + sizeof(JournalHeaderEntry));
    const JournalHeaderEntry seal = DataHeaderEntry(h, JournalSealMark, end);
    dia.insert(dia.end(), reinterpret_cast<const uint8_t*>(&seal),
               reinterpret_cast<const uint8_t*>(&seal) + sizeof seal);
    fs.SetContents("J.DIA", dia);
    InitIsam(IsamModeSingle, 200);
    OpenFileBlock(fb, "J");
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    EXPECT_EQ(Meaning(fs), before);
    EXPECT_EQ(File("J.DAT").size(), size_t(4 * RecLen));
    EXPECT_EQ(File("J.DIA").size(), 1u);
}

// A record's image goes into the journal in pieces, each entry holding the
// header before the change, and the data file never grows for it.
TEST_F(Journal, ARecordImageLiesInTheJournalAndTheDataFileKeepsItsSize) {
    std::vector<uint8_t> rec(RecLen, 'a');
    std::fill(rec.begin(), rec.begin() + 4, 0);
    int32_t ref = 0;
    AddRec(fb, ref, rec.data());
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    const size_t datSize = File("J.DAT").size();
    fs.SetSticky(true);
    // The overwrite itself fails: the journal still holds the image.
    fs.FailNth(MemFileSystem::Op::Write, 2);
    rec[5] = 'b';
    PutRec(fb, ref, rec.data());
    fs.ClearFaults();
    fs.SetSticky(false);
    const std::vector<uint8_t> dia = File("J.DIA");
    constexpr size_t Pieces =
        (RecLen + JournalRecordBytesPerEntry - 1) / JournalRecordBytesPerEntry;
    ASSERT_EQ(dia.size(), 1 + (1 + Pieces + 1) * sizeof(JournalHeaderEntry)) << "image and seal";
    DataFileHeader h{};
    std::memcpy(&h, File("J.DAT").data(), 20);
    for (size_t i = 0; i <= Pieces; ++i) {
        JournalHeaderEntry e;
        std::memcpy(&e, &dia[1 + i * sizeof e], sizeof e);
        EXPECT_EQ(e.Tag, JournalHeaderTag);
        EXPECT_EQ(e.Link, JournalNoLink);
        EXPECT_EQ(std::memcmp(e.Image, &h, 20), 0) << "entry " << i;
    }
    EXPECT_EQ(File("J.DAT").size(), datSize);
}
