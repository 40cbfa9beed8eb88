// A change's commit flushes its data and its index file once its journal is
// durable, and empties the journal only when both flushes succeeded. On the
// real file system, a failed flush of either file fails the change with that
// flush's error and leaves the fileblock as before the change: undone at
// once, or, when the machine stops with the failure and nothing more reaches
// the files, by the replay of the journal the commit left, at the next open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine_harness.h"
#include "foundation/core.h"
#include "isam/change.h"
#include "isam/posixfile.h"
#include "tests/support/tempfolder.h"

using namespace bv::isam;

namespace {

constexpr int32_t RecLen = 280;
constexpr int Records = 40;

// Which flush fails: that of the file whose name ends in Suffix (none when
// empty). With Stops, every write, flush and cut of every file fails after
// it, as on a machine that stopped at the failure.
struct FlushPlan {
    std::string Suffix;
    bool Stops = false;
    bool Fired = false;
};

bool EndsWith(const std::string& s, const std::string& end) {
    return !end.empty() && s.size() >= end.size() &&
           s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A file of the real file system that fails as its plan says.
class PlannedFile : public IsamFile {
public:
    PlannedFile(std::unique_ptr<IsamFile> file, std::string path, std::shared_ptr<FlushPlan> plan)
        : file_(std::move(file)), path_(std::move(path)), plan_(std::move(plan)) {}

    int32_t ReadAt(int64_t offset, void* buf, int32_t n, int32_t& got) override {
        return file_->ReadAt(offset, buf, n, got);
    }
    int32_t WriteAt(int64_t offset, const void* buf, int32_t n, int32_t& put) override {
        put = 0;
        return Stopped() ? SysWriteFault : file_->WriteAt(offset, buf, n, put);
    }
    int32_t Flush() override {
        if (Stopped()) return SysWriteFault;
        if (!plan_->Fired && EndsWith(path_, plan_->Suffix)) {
            plan_->Fired = true;
            return SysWriteFault;
        }
        return file_->Flush();
    }
    void StartWriting() override { file_->StartWriting(); }
    int32_t Truncate(int64_t size) override {
        return Stopped() ? SysWriteFault : file_->Truncate(size);
    }
    int32_t Size(int64_t& size) override { return file_->Size(size); }
    int32_t Close() override { return file_->Close(); }

private:
    bool Stopped() const { return plan_->Fired && plan_->Stops; }

    std::unique_ptr<IsamFile> file_;
    std::string path_;
    std::shared_ptr<FlushPlan> plan_;
};

class PlannedFiles : public IsamFileSystem {
public:
    std::shared_ptr<FlushPlan> Plan = std::make_shared<FlushPlan>();

    int32_t Open(const std::string& path, bool writable, bool exclusive,
                 std::unique_ptr<IsamFile>& file) override {
        return Wrapped(path, posix_.Open(path, writable, exclusive, file), file);
    }
    int32_t Create(const std::string& path, std::unique_ptr<IsamFile>& file) override {
        return Wrapped(path, posix_.Create(path, file), file);
    }
    int32_t Remove(const std::string& path) override { return posix_.Remove(path); }
    bool Exists(const std::string& path) override { return posix_.Exists(path); }
    int32_t LockFolder(const std::string& folder, bool exclusive,
                       std::unique_ptr<IsamFile>& lock) override {
        return posix_.LockFolder(folder, exclusive, lock);
    }

private:
    int32_t Wrapped(const std::string& path, int32_t e, std::unique_ptr<IsamFile>& file) {
        if (e == 0) file = std::make_unique<PlannedFile>(std::move(file), path, Plan);
        return e;
    }
    PosixFileSystem posix_;
};

std::string KeyOf(int i, bool changed = false) {
    char k[16];
    std::snprintf(k, sizeof k, "%c%011d", changed ? 'C' : 'K', i * 7919 % 100000);
    return k;
}

std::vector<uint8_t> RecordOf(int i, const char* what) {
    std::vector<uint8_t> r(size_t(RecLen), 0);
    std::snprintf(reinterpret_cast<char*>(r.data()) + 4, size_t(RecLen - 4), "%s %d", what, i);
    return r;
}

enum class Op { Insert, Rekey, Delete };

// The register's call sequences, each one change; false when any call or
// the commit fails. Record i is number i + 1 and keyed KeyOf(i).
bool RunChange(IsamFileBlockPtr fb, Op op) {
    const int i = Records / 2;
    int32_t ref = i + 1, found = 0;
    std::vector<uint8_t> rec = RecordOf(i, "changed");
    IsamChange change(fb);
    switch (op) {
        case Op::Insert:
            AddRec(fb, ref, rec.data());
            if (IsamSuccess()) PutRec(fb, ref, rec.data());
            if (IsamSuccess()) AddKey(fb, 1, ref, IsamKeyStr(KeyOf(Records)));
            break;
        case Op::Rekey:
            GetRec(fb, ref, rec.data());
            if (IsamSuccess()) FindKey(fb, 1, found, IsamKeyStr(KeyOf(i)));
            if (IsamSuccess()) DeleteKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
            if (IsamSuccess()) AddKey(fb, 1, ref, IsamKeyStr(KeyOf(i, true)));
            rec = RecordOf(i, "rekeyed");
            if (IsamSuccess()) PutRec(fb, ref, rec.data());
            break;
        case Op::Delete:
            FindKey(fb, 1, found, IsamKeyStr(KeyOf(i)));
            if (IsamSuccess()) DeleteKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
            if (IsamSuccess()) DeleteRec(fb, ref);
            break;
    }
    return IsamSuccess() && change.Commit();
}

std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class CommitFlush : public ::testing::Test {
protected:
    ScopedCore core;
    TempFolder tmp;
    PlannedFiles files;
    IsamFilesScope scope{&files};
    std::string base;

    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bv_commit_"));
        base = tmp.Str() + "/F";
        InitIsam(IsamModeSingle, 200);
        CreateFileBlock(allStrng(base), RecLen, 1, KeyTable({{13, 0}}));
        IsamFileBlockPtr fb = Open();
        for (int i = 0; i < Records; ++i) {
            IsamChange change(fb);
            int32_t ref = 0;
            AddRec(fb, ref, RecordOf(i, "record").data());
            AddKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
            ASSERT_TRUE(change.Commit()) << IsamError();
        }
        CloseFileBlock(fb);
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        for (const char* ext : {".DAT", ".IX", ".DIA"})
            std::filesystem::copy_file(base + ext, base + ext + ".start");
    }
    void TearDown() override { ResetIsam(); }

    IsamFileBlockPtr Open() {
        IsamFileBlockPtr fb = nullptr;
        OpenFileBlock(fb, allStrng(base));
        EXPECT_TRUE(IsamSuccess()) << IsamError();
        return fb;
    }
    // The start's files again, the engine as after a new start.
    void Restart() {
        ResetIsam();
        InitIsam(IsamModeSingle, 200);
        *files.Plan = FlushPlan{};
        for (const char* ext : {".DAT", ".IX", ".DIA"})
            std::filesystem::copy_file(base + ext + ".start", base + ext,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // The fileblock's meaning (records, keys, free chains) and what verify
    // finds wrong with it.
    std::string Image() {
        MemFileSystem mem;
        for (const char* ext : {".DAT", ".IX", ".DIA"})
            mem.SetContents(std::string("F") + ext, Bytes(base + ext));
        return LogicalImage(mem, "F") + "problems:\n" + Problems(VerifyFileBlock(mem, "F"));
    }
    int64_t JournalSize() { return int64_t(std::filesystem::file_size(base + ".DIA")); }
};

TEST_F(CommitFlush, AFailedFlushOfEitherFileFailsTheChangeAndLeavesTheStateBefore) {
    struct Case {
        Op op;
        const char* fails;  // the file whose flush fails, "" none
        bool stops;
        const char* what;
    } cases[] = {
        {Op::Insert, "", false, "insert"},
        {Op::Insert, ".DAT", false, "insert, data flush fails"},
        {Op::Insert, ".IX", false, "insert, index flush fails"},
        {Op::Insert, ".DAT", true, "insert, data flush fails, machine stops"},
        {Op::Insert, ".IX", true, "insert, index flush fails, machine stops"},
        {Op::Rekey, "", false, "rekey"},
        {Op::Rekey, ".DAT", false, "rekey, data flush fails"},
        {Op::Rekey, ".IX", false, "rekey, index flush fails"},
        {Op::Rekey, ".DAT", true, "rekey, data flush fails, machine stops"},
        {Op::Rekey, ".IX", true, "rekey, index flush fails, machine stops"},
        {Op::Delete, "", false, "delete"},
        {Op::Delete, ".DAT", false, "delete, data flush fails"},
        {Op::Delete, ".IX", false, "delete, index flush fails"},
        {Op::Delete, ".DAT", true, "delete, data flush fails, machine stops"},
        {Op::Delete, ".IX", true, "delete, index flush fails, machine stops"},
    };
    const std::string before = Image();
    ASSERT_TRUE(VerifyFileBlock(files, base).Problems.empty()) << before;
    for (const Case& c : cases) {
        Restart();
        IsamFileBlockPtr fb = Open();
        *files.Plan = FlushPlan{c.fails, c.stops};
        const bool committed = RunChange(fb, c.op);
        const FlushPlan plan = *files.Plan;
        EXPECT_EQ(plan.Fired, *c.fails != 0) << c.what;
        if (!plan.Fired) {
            EXPECT_TRUE(committed) << c.what << ": " << IsamError();
            CloseFileBlock(fb);
            EXPECT_TRUE(IsamSuccess()) << c.what << ": " << IsamError();
            EXPECT_NE(Image(), before) << c.what << ": the change stands";
            EXPECT_EQ(JournalSize(), 1) << c.what;
            continue;
        }
        EXPECT_FALSE(committed) << c.what;
        EXPECT_EQ(IsamError(), IsamErrGeneral) << c.what;
        EXPECT_EQ(IsamDosError(), SysWriteFault) << c.what;
        if (c.stops) {
            EXPECT_GT(JournalSize(), 1) << c.what << ": the commit's journal is left";
            // The process ends without writing anything more; the next open
            // replays the journal.
            ResetIsam();
            InitIsam(IsamModeSingle, 200);
            *files.Plan = FlushPlan{};
            fb = Open();
        } else {
            EXPECT_EQ(JournalSize(), 1) << c.what << ": undone at once";
        }
        CloseFileBlock(fb);
        EXPECT_TRUE(IsamSuccess()) << c.what << ": " << IsamError();
        EXPECT_EQ(Image(), before) << c.what;
        EXPECT_EQ(JournalSize(), 1) << c.what;
    }
}

}  // namespace
