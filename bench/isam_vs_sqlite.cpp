// The engine beside SQLite, in one process, on the same disk:
//   insert  durable keyed insert: AddRec then AddKey / one INSERT
//   lookup  point lookup: FindKey then GetRec / one SELECT by key
//   scan    every record in key order: NextKey then GetRec / SELECT ... ORDER BY
//   keyscan the same without the records (keys and record numbers only)
//   delete  DeleteKey then DeleteRec / one DELETE by key
// SQLite runs with synchronous=FULL and journal_mode=DELETE, one transaction
// per operation, prepared statements. Both sides count their flushes, and the
// flush latency of this disk is measured during the engine's durable phases
// (see FlushProbe), so that its durable rates can be held against what its
// flush count allows. The engine's time inside its flushes is measured too.
//
// usage: bench_isam [DIR] [N]   (DIR defaults to ./bench-data, N to 2000)
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "isam/efiler.h"
#include "isam/posixfile.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// ---- Flush counting for the engine -------------------------------------

int64_t engineFlushes = 0;
// Flushes after the file's size changed (an append or a cut): these commit
// file-system metadata too and cost more than an overwrite in place.
int64_t engineSizeFlushes = 0;
// Wall time inside the engine's flushes, and inside its other writing calls
// (writes and cuts).
double engineFlushSeconds = 0;
double engineSizeFlushSeconds = 0;  // of it in the flushes after a size change
double engineWriteSeconds = 0;

void ResetEngineCounts() {
    engineFlushes = engineSizeFlushes = 0;
    engineFlushSeconds = engineSizeFlushSeconds = engineWriteSeconds = 0;
}

class CountingFile : public IsamFile {
public:
    explicit CountingFile(std::unique_ptr<IsamFile> f) : f_(std::move(f)) {
        if (f_->Size(size_) != 0) size_ = -1;
    }
    int32_t ReadAt(int64_t o, void* b, int32_t n, int32_t& got) override {
        return f_->ReadAt(o, b, n, got);
    }
    // The size is followed here rather than asked for, so that counting adds
    // no system call to the engine's.
    int32_t WriteAt(int64_t o, const void* b, int32_t n, int32_t& put) override {
        auto t0 = Clock::now();
        int32_t e = f_->WriteAt(o, b, n, put);
        engineWriteSeconds += Seconds(t0);
        if (size_ < 0 || o + put > size_) {
            resized_ = true;
            if (size_ >= 0) size_ = o + put;
        }
        return e;
    }
    int32_t Flush() override {
        ++engineFlushes;
        if (resized_) ++engineSizeFlushes;
        auto t0 = Clock::now();
        int32_t e = f_->Flush();
        const double took = Seconds(t0);
        engineFlushSeconds += took;
        if (resized_) engineSizeFlushSeconds += took;
        resized_ = false;
        return e;
    }
    int32_t Truncate(int64_t size) override {
        resized_ = true;
        auto t0 = Clock::now();
        int32_t e = f_->Truncate(size);
        engineWriteSeconds += Seconds(t0);
        size_ = e == 0 && size_ >= 0 ? size : -1;
        return e;
    }
    int32_t Size(int64_t& size) override { return f_->Size(size); }
    int32_t Close() override { return f_->Close(); }

private:
    std::unique_ptr<IsamFile> f_;
    int64_t size_ = 0;  // -1 when not known
    bool resized_ = false;
};

class CountingFileSystem : public IsamFileSystem {
public:
    int32_t Open(const std::string& path, bool writable, bool exclusive,
                 std::unique_ptr<IsamFile>& file) override {
        std::unique_ptr<IsamFile> f;
        int32_t e = real_.Open(path, writable, exclusive, f);
        if (e == 0) file = std::make_unique<CountingFile>(std::move(f));
        return e;
    }
    int32_t Create(const std::string& path, std::unique_ptr<IsamFile>& file) override {
        std::unique_ptr<IsamFile> f;
        int32_t e = real_.Create(path, f);
        if (e == 0) file = std::make_unique<CountingFile>(std::move(f));
        return e;
    }
    int32_t Remove(const std::string& path) override { return real_.Remove(path); }
    bool Exists(const std::string& path) override { return real_.Exists(path); }

private:
    PosixFileSystem real_;
};

// ---- Flush counting for SQLite: a VFS that passes everything through ----

int64_t sqliteSyncs = 0;
sqlite3_vfs* baseVfs = nullptr;

struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;  // follows this struct in the same allocation
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<ShimFile*>(f)->real;
}

int ShimClose(sqlite3_file* f) {
    return Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
}
int ShimRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xRead(Real(f), b, n, o);
}
int ShimWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int ShimTruncate(sqlite3_file* f, sqlite3_int64 s) {
    return Real(f)->pMethods->xTruncate(Real(f), s);
}
int ShimSync(sqlite3_file* f, int flags) {
    ++sqliteSyncs;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int ShimFileSize(sqlite3_file* f, sqlite3_int64* s) {
    return Real(f)->pMethods->xFileSize(Real(f), s);
}
int ShimLock(sqlite3_file* f, int l) {
    return Real(f)->pMethods->xLock(Real(f), l);
}
int ShimUnlock(sqlite3_file* f, int l) {
    return Real(f)->pMethods->xUnlock(Real(f), l);
}
int ShimCheckReserved(sqlite3_file* f, int* r) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
}
int ShimFileControl(sqlite3_file* f, int op, void* a) {
    return Real(f)->pMethods->xFileControl(Real(f), op, a);
}
int ShimSectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int ShimDeviceChars(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1 methods only: no shared memory (journal_mode=DELETE needs none)
// and no memory mapping, so every page goes through xRead as it would
// without the shim's help.
const sqlite3_io_methods shimMethods = {1,
                                        ShimClose,
                                        ShimRead,
                                        ShimWrite,
                                        ShimTruncate,
                                        ShimSync,
                                        ShimFileSize,
                                        ShimLock,
                                        ShimUnlock,
                                        ShimCheckReserved,
                                        ShimFileControl,
                                        ShimSectorSize,
                                        ShimDeviceChars,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};

int ShimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->real->pMethods = nullptr;
    int rc = baseVfs->xOpen(baseVfs, name, shim->real, flags, outFlags);
    f->pMethods = rc == SQLITE_OK && shim->real->pMethods ? &shimMethods : nullptr;
    return rc;
}

// Deleting the rollback journal syncs its folder too: a flush as well.
int ShimDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (syncDir) ++sqliteSyncs;
    return baseVfs->xDelete(baseVfs, name, syncDir);
}

sqlite3_vfs shimVfs;

void RegisterShim() {
    baseVfs = sqlite3_vfs_find(nullptr);
    shimVfs = *baseVfs;
    shimVfs.zName = "countsync";
    shimVfs.szOsFile = int(sizeof(ShimFile)) + baseVfs->szOsFile;
    shimVfs.xOpen = ShimOpen;
    shimVfs.xDelete = ShimDelete;
    sqlite3_vfs_register(&shimVfs, 0);
}

// ---- The disk's flush latency -------------------------------------------
//
// Measured through the engine's own file layer, so with the very flush call
// its files make, on two files in the same folder: a data file as large as the
// engine's gets one small region overwritten per flush (the engine's flushes
// in place carry one or two such regions), and a journal of 1 byte gets the
// engine's journal cycle (append a 36-byte entry, flush, cut to 1 byte,
// flush). The probe runs in short bursts between the engine's operations,
// outside their timing, so that both see the disk in the same state: the
// latency of a disk drifts too much over seconds for a measurement before
// and after the run to stand for the run.

struct FlushCost {
    double inPlace = 0;  // seconds per flush after a small overwrite in place
    double resized = 0;  // seconds per flush of the journal cycle (size changes)
};

class FlushProbe {
public:
    bool Open(const std::string& dir, int64_t dataSize) {
        dataPath_ = dir + "/probe.dat";
        journalPath_ = dir + "/probe.dia";
        std::vector<uint8_t> bytes(size_t(std::max<int64_t>(dataSize, 4096)), 0);
        int32_t put = 0;
        uint8_t zero = 0;
        size_ = int64_t(bytes.size());
        ok_ = fs_.Create(dataPath_, data_) == 0 &&
              data_->WriteAt(0, bytes.data(), int32_t(bytes.size()), put) == 0 &&
              data_->Flush() == 0 && fs_.Create(journalPath_, journal_) == 0 &&
              journal_->WriteAt(0, &zero, 1, put) == 0 && journal_->Flush() == 0;
        return ok_;
    }
    void Close() {
        if (data_) data_->Close();
        if (journal_) journal_->Close();
        data_.reset();
        journal_.reset();
        unlink(dataPath_.c_str());
        unlink(journalPath_.c_str());
    }
    // rounds overwrites in place, and rounds journal cycles.
    void Burst(int rounds) {
        uint8_t entry[64] = {};
        for (int i = 0; ok_ && i < rounds; ++i) {
            int32_t put = 0;
            entry[0] = uint8_t(++n_);
            // A different block each time, spread over the file.
            const int64_t at = (n_ * 7919 * 131) % (size_ - 64);
            ok_ = data_->WriteAt(at, entry, 64, put) == 0;
            auto t0 = Clock::now();
            ok_ = ok_ && data_->Flush() == 0;
            inPlace_ += Seconds(t0);
            ++inPlaceCount_;
            ok_ = ok_ && journal_->WriteAt(1, entry, 36, put) == 0;
            t0 = Clock::now();
            ok_ = ok_ && journal_->Flush() == 0;
            resized_ += Seconds(t0);
            ok_ = ok_ && journal_->Truncate(1) == 0;
            t0 = Clock::now();
            ok_ = ok_ && journal_->Flush() == 0;
            resized_ += Seconds(t0);
            resizedCount_ += 2;
        }
    }
    // The mean costs since the last Take; zero when the probe failed.
    FlushCost Take() {
        FlushCost c;
        if (ok_ && inPlaceCount_ > 0 && resizedCount_ > 0)
            c = FlushCost{inPlace_ / double(inPlaceCount_), resized_ / double(resizedCount_)};
        inPlace_ = resized_ = 0;
        inPlaceCount_ = resizedCount_ = 0;
        return c;
    }

private:
    PosixFileSystem fs_;
    std::unique_ptr<IsamFile> data_, journal_;
    std::string dataPath_, journalPath_;
    int64_t size_ = 0;
    int64_t n_ = 0;
    bool ok_ = false;
    double inPlace_ = 0, resized_ = 0;
    int64_t inPlaceCount_ = 0, resizedCount_ = 0;
};

// Times a phase without the probe bursts run inside it.
class PhaseClock {
public:
    void Start() {
        total_ = 0;
        t0_ = Clock::now();
    }
    void Pause() { total_ += Seconds(t0_); }
    void Resume() { t0_ = Clock::now(); }
    double Stop() {
        Pause();
        return total_;
    }

private:
    Clock::time_point t0_;
    double total_ = 0;
};

// Operations between two probe bursts, and the rounds of a burst.
constexpr int ProbeEvery = 10;
constexpr int ProbeRounds = 1;

// ---- Workload -------------------------------------------------------------

constexpr int RecLen = 116;
constexpr int KeyLen = 13;

// Passes of the scans in key order: about a million entries in all, so that a
// scan lasts long enough to be timed.
int Scans(size_t n) {
    return int(std::max<size_t>(20, 1000000 / std::max<size_t>(n, 1)));
}

std::string KeyOf(int i) {
    char k[32];
    std::snprintf(k, sizeof k, "K%08d", (i * 7919) % 100000000);
    return k;
}

struct Rates {
    double insert = 0, lookup = 0, scan = 0, erase = 0;  // operations per second
    double keyScan = 0;  // the scan without the records: keys and record numbers only
    double insertFlushes = 0, eraseFlushes = 0;  // flushes per operation
    double insertResized = 0, eraseResized = 0;  // of them after a size change
    // Seconds per operation inside the engine's flushes and inside its other
    // writing calls.
    double insertFlushTime = 0, eraseFlushTime = 0;
    FlushCost insertOwn, eraseOwn;  // the engine's own flushes, each kind apart
    double insertWriteTime = 0, eraseWriteTime = 0;
    FlushCost insertCost, eraseCost;  // the probe's, during each phase
    bool ok = true;
};

// The mean latency of the engine's own flushes of each kind since the counts
// were last reset.
FlushCost OwnFlushCost() {
    FlushCost c;
    const int64_t inPlace = engineFlushes - engineSizeFlushes;
    if (inPlace > 0) c.inPlace = (engineFlushSeconds - engineSizeFlushSeconds) / double(inPlace);
    if (engineSizeFlushes > 0) c.resized = engineSizeFlushSeconds / double(engineSizeFlushes);
    return c;
}

Rates Failed() {
    Rates r;
    r.ok = false;
    return r;
}

bool Check(bool ok, const char* what) {
    if (!ok)
        std::fprintf(stderr, "bench: %s failed (IsamError %lld)\n", what, (long long)IsamError());
    return ok;
}

Rates RunEngine(const std::string& dir, const std::vector<int>& order,
                const std::vector<int>& probes) {
    Rates r;
    static CountingFileSystem fs;
    IsamFilesScope files(&fs);
    InitIsam(IsamModeSingle, 200);
    if (!Check(IsamSuccess(), "InitIsam")) return Failed();
    const allStrng name(dir + "/ENGINE");
    IsamKeyTable table{};
    table.Key[0] = {KeyLen, 0};
    CreateFileBlock(name, RecLen, 1, table);
    IsamFileBlockPtr fb = nullptr;
    if (Check(IsamSuccess(), "CreateFileBlock")) OpenFileBlock(fb, name);
    if (!Check(IsamSuccess(), "OpenFileBlock")) {
        ExitIsam();
        return Failed();
    }
    std::vector<uint8_t> rec(RecLen, 0), got(RecLen);
    std::vector<int32_t> refs(order.size());

    FlushProbe probe;
    r.ok = Check(probe.Open(dir, int64_t(order.size() + 1) * RecLen), "flush probe");
    PhaseClock clock;
    ResetEngineCounts();
    clock.Start();
    for (size_t n = 0; r.ok && n < order.size(); ++n) {
        const int i = order[n];
        std::snprintf(reinterpret_cast<char*>(rec.data()) + 4, RecLen - 4, "record %d", i);
        int32_t ref = 0;
        AddRec(fb, ref, rec.data());
        if (!(r.ok = Check(IsamSuccess(), "AddRec"))) break;
        AddKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
        if (!(r.ok = Check(IsamSuccess(), "AddKey"))) break;
        refs[size_t(i)] = ref;
        if (n % ProbeEvery == 0) {
            clock.Pause();
            probe.Burst(ProbeRounds);
            clock.Resume();
        }
    }
    r.insert = order.size() / clock.Stop();
    r.insertFlushes = double(engineFlushes) / order.size();
    r.insertResized = double(engineSizeFlushes) / order.size();
    r.insertFlushTime = engineFlushSeconds / order.size();
    r.insertWriteTime = engineWriteSeconds / order.size();
    r.insertCost = probe.Take();
    r.insertOwn = OwnFlushCost();

    auto t0 = Clock::now();
    for (int i : probes) {
        int32_t ref = 0;
        FindKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
        if (IsamSuccess()) GetRec(fb, ref, got.data());
        if (!(r.ok = r.ok && Check(IsamSuccess() && ref == refs[size_t(i)], "FindKey/GetRec")))
            break;
    }
    r.lookup = probes.size() / Seconds(t0);

    t0 = Clock::now();
    const int scans = Scans(order.size());
    size_t seen = 0;
    for (int s = 0; s < scans; ++s) {
        ClearKey(fb, 1);
        int32_t ref = 0;
        IsamKeyStr key;
        for (;;) {
            NextKey(fb, 1, ref, key);
            if (!IsamSuccess()) break;
            GetRec(fb, ref, got.data());
            ++seen;
        }
    }
    r.scan = double(seen) / Seconds(t0);
    r.ok = r.ok && Check(seen == order.size() * scans, "scan");

    t0 = Clock::now();
    seen = 0;
    for (int s = 0; s < scans; ++s) {
        ClearKey(fb, 1);
        int32_t ref = 0;
        IsamKeyStr key;
        for (NextKey(fb, 1, ref, key); IsamSuccess(); NextKey(fb, 1, ref, key)) ++seen;
    }
    r.keyScan = double(seen) / Seconds(t0);

    ResetEngineCounts();
    clock.Start();
    for (size_t n = 0; r.ok && n < order.size(); ++n) {
        const int i = order[n];
        DeleteKey(fb, 1, refs[size_t(i)], IsamKeyStr(KeyOf(i)));
        if (!(r.ok = r.ok && Check(IsamSuccess(), "DeleteKey"))) break;
        DeleteRec(fb, refs[size_t(i)]);
        if (!(r.ok = r.ok && Check(IsamSuccess(), "DeleteRec"))) break;
        if (n % ProbeEvery == 0) {
            clock.Pause();
            probe.Burst(ProbeRounds);
            clock.Resume();
        }
    }
    r.erase = order.size() / clock.Stop();
    r.eraseFlushes = double(engineFlushes) / order.size();
    r.eraseResized = double(engineSizeFlushes) / order.size();
    r.eraseFlushTime = engineFlushSeconds / order.size();
    r.eraseWriteTime = engineWriteSeconds / order.size();
    r.eraseCost = probe.Take();
    r.eraseOwn = OwnFlushCost();
    probe.Close();
    CloseFileBlock(fb);
    ExitIsam();
    return r;
}

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    std::fprintf(stderr, "bench: %s: %s\n", sql, err ? err : "?");
    sqlite3_free(err);
    return false;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "bench: %s: %s\n", sql, sqlite3_errmsg(db));
    return s;
}

Rates RunSqlite(const std::string& dir, const std::vector<int>& order,
                const std::vector<int>& probes) {
    Rates r;
    const std::string path = dir + "/sqlite.db";
    unlink(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        "countsync") != SQLITE_OK) {
        std::fprintf(stderr, "bench: cannot open %s\n", path.c_str());
        return Failed();
    }
    // The record as a blob beside its key, the key unique: the same shape as
    // the fileblock (a record number, a record, one key without duplicates).
    r.ok = Exec(db, "PRAGMA journal_mode=DELETE") && Exec(db, "PRAGMA synchronous=FULL") &&
           Exec(db, "CREATE TABLE t(id INTEGER PRIMARY KEY, k TEXT UNIQUE NOT NULL, rec BLOB)");
    sqlite3_stmt* ins = Prepare(db, "INSERT INTO t(k, rec) VALUES(?, ?)");
    sqlite3_stmt* get = Prepare(db, "SELECT id, rec FROM t WHERE k = ?");
    sqlite3_stmt* all = Prepare(db, "SELECT id, k, rec FROM t ORDER BY k");
    sqlite3_stmt* del = Prepare(db, "DELETE FROM t WHERE k = ?");
    sqlite3_stmt* keys = Prepare(db, "SELECT id, k FROM t ORDER BY k");
    if (!r.ok || !ins || !get || !all || !del || !keys) r.ok = false;
    std::vector<uint8_t> rec(RecLen, 0);

    sqliteSyncs = 0;
    auto t0 = Clock::now();
    for (size_t n = 0; r.ok && n < order.size(); ++n) {
        const int i = order[n];
        std::snprintf(reinterpret_cast<char*>(rec.data()) + 4, RecLen - 4, "record %d", i);
        const std::string k = KeyOf(i);
        sqlite3_bind_text(ins, 1, k.c_str(), int(k.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(ins, 2, rec.data(), RecLen, SQLITE_STATIC);
        r.ok = sqlite3_step(ins) == SQLITE_DONE;
        sqlite3_reset(ins);
    }
    r.insert = order.size() / Seconds(t0);
    r.insertFlushes = double(sqliteSyncs) / order.size();

    t0 = Clock::now();
    for (size_t n = 0; r.ok && n < probes.size(); ++n) {
        const std::string k = KeyOf(probes[n]);
        sqlite3_bind_text(get, 1, k.c_str(), int(k.size()), SQLITE_TRANSIENT);
        r.ok = sqlite3_step(get) == SQLITE_ROW && sqlite3_column_bytes(get, 1) == RecLen;
        sqlite3_reset(get);
    }
    r.lookup = probes.size() / Seconds(t0);

    t0 = Clock::now();
    const int scans = Scans(order.size());
    size_t seen = 0;
    for (int s = 0; r.ok && s < scans; ++s) {
        while (sqlite3_step(all) == SQLITE_ROW) {
            if (sqlite3_column_bytes(all, 2) == RecLen) ++seen;
        }
        sqlite3_reset(all);
    }
    r.scan = double(seen) / Seconds(t0);
    r.ok = r.ok && seen == order.size() * scans;

    t0 = Clock::now();
    seen = 0;
    for (int s = 0; r.ok && s < scans; ++s) {
        while (sqlite3_step(keys) == SQLITE_ROW) ++seen;
        sqlite3_reset(keys);
    }
    r.keyScan = double(seen) / Seconds(t0);

    sqliteSyncs = 0;
    t0 = Clock::now();
    for (size_t n = 0; r.ok && n < order.size(); ++n) {
        const std::string k = KeyOf(order[n]);
        sqlite3_bind_text(del, 1, k.c_str(), int(k.size()), SQLITE_TRANSIENT);
        r.ok = sqlite3_step(del) == SQLITE_DONE && sqlite3_changes(db) == 1;
        sqlite3_reset(del);
    }
    r.erase = order.size() / Seconds(t0);
    r.eraseFlushes = double(sqliteSyncs) / order.size();
    if (!r.ok) std::fprintf(stderr, "bench: sqlite: %s\n", sqlite3_errmsg(db));

    for (sqlite3_stmt* s : {ins, get, all, del, keys}) sqlite3_finalize(s);
    sqlite3_close(db);
    unlink(path.c_str());
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "bench-data";
    const int n = argc > 2 ? std::max(100, std::atoi(argv[2])) : 2000;
    mkdir(dir.c_str(), 0755);
    RegisterShim();

    std::mt19937 rng(12345);
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[size_t(i)] = i;
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<int> probes(200000);
    for (int& p : probes) p = int(rng() % unsigned(n));

    const Rates e = RunEngine(dir, order, probes);
    const Rates s = RunSqlite(dir, order, probes);

    std::printf("%d records of %d bytes, key of %d characters, in %s\n", n, RecLen, KeyLen,
                dir.c_str());
    std::printf(
        "flush latency (probe, during the engine's runs): inserts %.3f ms in place, %.3f ms "
        "after a size change; deletes %.3f ms, %.3f ms\n",
        e.insertCost.inPlace * 1e3, e.insertCost.resized * 1e3, e.eraseCost.inPlace * 1e3,
        e.eraseCost.resized * 1e3);
    std::printf(
        "the engine's own flushes: inserts %.3f ms in place, %.3f ms after a size change; "
        "deletes %.3f ms, %.3f ms\n\n",
        e.insertOwn.inPlace * 1e3, e.insertOwn.resized * 1e3, e.eraseOwn.inPlace * 1e3,
        e.eraseOwn.resized * 1e3);
    std::printf("%-8s %14s %14s %8s %12s %12s\n", "", "engine op/s", "sqlite op/s", "ratio",
                "eng fl/op", "sql fl/op");
    auto row = [](const char* what, double a, double b, double fa, double fb) {
        std::printf("%-8s %14.0f %14.0f %8.2f", what, a, b, b > 0 ? a / b : 0.0);
        if (fa >= 0)
            std::printf(" %12.2f %12.2f\n", fa, fb);
        else
            std::printf(" %12s %12s\n", "-", "-");
    };
    row("insert", e.insert, s.insert, e.insertFlushes, s.insertFlushes);
    row("lookup", e.lookup, s.lookup, -1, -1);
    row("scan", e.scan, s.scan, -1, -1);
    row("keyscan", e.keyScan, s.keyScan, -1, -1);
    row("delete", e.erase, s.erase, e.eraseFlushes, s.eraseFlushes);
    // Each kind of flush costs what the probe measured, or what the engine's
    // own flushes of that kind took where they were faster: the yardstick is
    // never a slower flush than the engine's.
    auto bound = [&](const char* what, double rate, double flushes, double resized,
                     const FlushCost& probe, const FlushCost& own) {
        if (probe.inPlace <= 0) return;
        auto least = [](double p, double o) { return o > 0 ? std::min(p, o) : p; };
        const double inPlace = least(probe.inPlace, own.inPlace);
        const double afterResize = least(probe.resized, own.resized);
        const double perOp = (flushes - resized) * inPlace + resized * afterResize;
        const double allowed = 1.0 / perOp;
        std::printf(
            "%s: %.0f op/s of the %.0f its flushes allow (%.2f per op: %.2f in place at %.3f "
            "ms, %.2f after a size change at %.3f ms): %.0f%%\n",
            what, rate, allowed, flushes, flushes - resized, inPlace * 1e3, resized,
            afterResize * 1e3, 100.0 * rate / allowed);
    };
    std::printf("\n");
    bound("engine insert", e.insert, e.insertFlushes, e.insertResized, e.insertCost, e.insertOwn);
    bound("engine delete", e.erase, e.eraseFlushes, e.eraseResized, e.eraseCost, e.eraseOwn);
    auto inside = [](const char* what, double rate, double flushes, double flushTime,
                     double writeTime) {
        std::printf(
            "%s: %.3f ms per op, %.3f ms of it inside its flushes (%.3f ms each, %.0f%%), %.3f "
            "ms in its writes and cuts\n",
            what, 1e3 / rate, flushTime * 1e3, flushTime * 1e3 / flushes, 100.0 * flushTime * rate,
            writeTime * 1e3);
    };
    inside("engine insert", e.insert, e.insertFlushes, e.insertFlushTime, e.insertWriteTime);
    inside("engine delete", e.erase, e.eraseFlushes, e.eraseFlushTime, e.eraseWriteTime);
    if (!e.ok || !s.ok) {
        std::fprintf(stderr, "bench: a run failed; its figures are not valid\n");
        return 1;
    }
    return 0;
}
