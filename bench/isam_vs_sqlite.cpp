// The engine beside SQLite, in one process, on the same disk:
//   insert  durable keyed insert: AddRec then AddKey / one INSERT
//   lookup  point lookup: FindKey then GetRec / one SELECT by key
//   scan    every record in key order: NextKey then GetRec / SELECT ... ORDER BY
//   keyscan the same without the records (keys and record numbers only)
//   delete  DeleteKey then DeleteRec / one DELETE by key
// SQLite runs with synchronous=FULL and journal_mode=DELETE, one transaction
// per operation, prepared statements. Both sides count their flushes (fsync),
// and the flush latency of this disk is measured in the same run, so that the
// durable rates can be held against what the flush count allows.
//
// usage: bench_isam [DIR] [N]   (DIR defaults to ./bench-data, N to 2000)
#include <fcntl.h>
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

class CountingFile : public IsamFile {
public:
    explicit CountingFile(std::unique_ptr<IsamFile> f) : f_(std::move(f)) {}
    int32_t ReadAt(int64_t o, void* b, int32_t n, int32_t& got) override {
        return f_->ReadAt(o, b, n, got);
    }
    int32_t WriteAt(int64_t o, const void* b, int32_t n, int32_t& put) override {
        int64_t size = 0;
        if (f_->Size(size) == 0 && o + n > size) resized_ = true;
        return f_->WriteAt(o, b, n, put);
    }
    int32_t Flush() override {
        ++engineFlushes;
        if (resized_) ++engineSizeFlushes;
        resized_ = false;
        return f_->Flush();
    }
    int32_t Truncate(int64_t size) override {
        resized_ = true;
        return f_->Truncate(size);
    }
    int32_t Size(int64_t& size) override { return f_->Size(size); }
    int32_t Close() override { return f_->Close(); }

private:
    std::unique_ptr<IsamFile> f_;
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

struct FlushCost {
    double inPlace = 0;  // a small overwrite, then fsync
    double resized = 0;  // a journal's cycle: append an entry, fsync, cut, fsync
};

FlushCost FlushLatency(const std::string& dir, int rounds) {
    FlushCost c;
    const std::string path = dir + "/flushprobe";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return c;
    char block[4096] = {};
    bool ok = pwrite(fd, block, sizeof block, 0) == ssize_t(sizeof block) && fsync(fd) == 0;
    auto t0 = Clock::now();
    for (int i = 0; ok && i < rounds; ++i) {
        block[0] = char(i);
        ok = pwrite(fd, block, 64, (i % 64) * 64) == 64 && fsync(fd) == 0;
    }
    c.inPlace = Seconds(t0) / rounds;
    ok = ok && ftruncate(fd, 1) == 0 && fsync(fd) == 0;
    t0 = Clock::now();
    for (int i = 0; ok && i < rounds; ++i) {
        ok = pwrite(fd, block, 36, 1) == 36 && fsync(fd) == 0 && ftruncate(fd, 1) == 0 &&
             fsync(fd) == 0;
    }
    c.resized = Seconds(t0) / (2.0 * rounds);
    close(fd);
    unlink(path.c_str());
    if (!ok) c = FlushCost{};
    return c;
}

// ---- Workload -------------------------------------------------------------

constexpr int RecLen = 116;
constexpr int KeyLen = 13;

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
    bool ok = true;
};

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
    SetIsamFiles(&fs);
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

    engineFlushes = engineSizeFlushes = 0;
    auto t0 = Clock::now();
    for (int i : order) {
        std::snprintf(reinterpret_cast<char*>(rec.data()) + 4, RecLen - 4, "record %d", i);
        int32_t ref = 0;
        AddRec(fb, ref, rec.data());
        if (!(r.ok = Check(IsamSuccess(), "AddRec"))) break;
        AddKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
        if (!(r.ok = Check(IsamSuccess(), "AddKey"))) break;
        refs[size_t(i)] = ref;
    }
    r.insert = order.size() / Seconds(t0);
    r.insertFlushes = double(engineFlushes) / order.size();
    r.insertResized = double(engineSizeFlushes) / order.size();

    t0 = Clock::now();
    for (int i : probes) {
        int32_t ref = 0;
        FindKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
        if (IsamSuccess()) GetRec(fb, ref, got.data());
        if (!(r.ok = r.ok && Check(IsamSuccess() && ref == refs[size_t(i)], "FindKey/GetRec")))
            break;
    }
    r.lookup = probes.size() / Seconds(t0);

    t0 = Clock::now();
    const int scans = 20;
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

    engineFlushes = engineSizeFlushes = 0;
    t0 = Clock::now();
    for (int i : order) {
        DeleteKey(fb, 1, refs[size_t(i)], IsamKeyStr(KeyOf(i)));
        if (!(r.ok = r.ok && Check(IsamSuccess(), "DeleteKey"))) break;
        DeleteRec(fb, refs[size_t(i)]);
        if (!(r.ok = r.ok && Check(IsamSuccess(), "DeleteRec"))) break;
    }
    r.erase = order.size() / Seconds(t0);
    r.eraseFlushes = double(engineFlushes) / order.size();
    r.eraseResized = double(engineSizeFlushes) / order.size();
    CloseFileBlock(fb);
    ExitIsam();
    SetIsamFiles(nullptr);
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
    const int scans = 20;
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

    const FlushCost first = FlushLatency(dir, 300);
    const Rates e = RunEngine(dir, order, probes);
    const Rates s = RunSqlite(dir, order, probes);
    const FlushCost second = FlushLatency(dir, 300);
    const FlushCost cost{(first.inPlace + second.inPlace) / 2,
                         (first.resized + second.resized) / 2};

    std::printf("%d records of %d bytes, key of %d characters, in %s\n", n, RecLen, KeyLen,
                dir.c_str());
    std::printf(
        "flush latency: %.3f ms in place (%.3f before, %.3f after the runs), %.3f ms after a "
        "size change (%.3f, %.3f)\n\n",
        cost.inPlace * 1e3, first.inPlace * 1e3, second.inPlace * 1e3, cost.resized * 1e3,
        first.resized * 1e3, second.resized * 1e3);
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
    if (cost.inPlace > 0) {
        auto bound = [&](const char* what, double rate, double flushes, double resized) {
            const double perOp = (flushes - resized) * cost.inPlace + resized * cost.resized;
            const double allowed = 1.0 / perOp;
            std::printf(
                "%s: %.0f op/s of the %.0f its flushes allow (%.2f per op, %.2f of them after a "
                "size change): %.0f%%\n",
                what, rate, allowed, flushes, resized, 100.0 * rate / allowed);
        };
        std::printf("\n");
        bound("engine insert", e.insert, e.insertFlushes, e.insertResized);
        bound("engine delete", e.erase, e.eraseFlushes, e.eraseResized);
    }
    if (!e.ok || !s.ok) {
        std::fprintf(stderr, "bench: a run failed; its figures are not valid\n");
        return 1;
    }
    return 0;
}
