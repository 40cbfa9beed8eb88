// The engine beside SQLite, in one process, on the same disk, each side as
// its users drive it:
//   insert  durable keyed insert: AddRec and AddKey as one change (as a
//           register adds a record) / one INSERT
//   lookup  point lookup: FindKey then GetRec / one SELECT by key
//   scan    every record in key order: NextKey then GetRec / SELECT ... ORDER BY
//   keyscan the same without the records (keys and record numbers only)
//   change  a new record under a new key: DeleteKey, AddKey and PutRec as one
//           change (as a register re-keys a record) / one UPDATE of both
//   delete  DeleteKey and DeleteRec as one change / one DELETE by key
// SQLite runs with synchronous=FULL, journal_mode=DELETE and
// locking_mode=EXCLUSIVE (the engine holds its files exclusively too), one
// transaction per operation, prepared statements. Every flush of the process
// is counted (bench/flushcount.h: files and folders, SQLite's folder syncs
// included), and the disk's flush latency is measured in bursts during each
// durable phase of both sides (bench/flushprobe.h), so that each durable rate
// can be held against what its flush count allows on the disk as it was then.
//
// usage: bench_isam [DIR] [N]   (DIR defaults to ./bench-data, N to 2000)
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/flushcount.h"
#include "bench/flushprobe.h"
#include "isam/change.h"
#include "isam/efiler.h"

namespace {

using bench::Clock;
using bench::FlushCost;
using bench::FlushProbe;
using bench::PhaseClock;
using bench::Seconds;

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

// The key of record i, and the key it has after the change phase.
std::string KeyOf(int i, bool changed = false) {
    char k[32];
    std::snprintf(k, sizeof k, "%c%08d", changed ? 'C' : 'K', (i * 7919) % 100000000);
    return k;
}

void Fill(std::vector<uint8_t>& rec, const char* what, int i) {
    std::snprintf(reinterpret_cast<char*>(rec.data()) + 4, RecLen - 4, "%s %d", what, i);
}

// One durable phase: its rate without the probe's bursts, its flushes per
// operation, and the disk's flush latency during it.
struct Durable {
    double rate = 0;
    double files = 0, folders = 0;  // flushes per operation
    double flushTime = 0;           // seconds per operation inside its flushes
    FlushCost disk;
    double Flushes() const { return files + folders; }
};

class DurablePhase {
public:
    explicit DurablePhase(FlushProbe& probe) : probe_(probe) {
        probe_.Take();
        before_ = FlushesSoFar();
        clock_.Start();
    }
    // Called after operation n: every few operations the probe runs.
    void After(size_t n) {
        if (n % ProbeEvery != 0) return;
        clock_.Pause();
        probe_.Burst(ProbeRounds);
        clock_.Resume();
    }
    Durable End(size_t ops) {
        Durable d;
        const double seconds = clock_.Stop();
        const FlushCounts now = FlushesSoFar();
        const double n = double(std::max<size_t>(ops, 1));
        d.rate = double(ops) / seconds;
        d.files = double(now.files - before_.files) / n;
        d.folders = double(now.folders - before_.folders) / n;
        d.flushTime = (now.seconds - before_.seconds) / n;
        d.disk = probe_.Take();
        return d;
    }

private:
    FlushProbe& probe_;
    FlushCounts before_;
    PhaseClock clock_;
};

struct Rates {
    Durable insert, change, erase;
    double lookup = 0, scan = 0;  // operations per second
    double keyScan = 0;           // the scan without the records: keys and record numbers only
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

// The three durable operations, each one change as the registers make them.
bool EngineInsert(IsamFileBlockPtr fb, const std::vector<uint8_t>& rec, int i, int32_t& ref) {
    IsamChange change(fb);
    AddRec(fb, ref, rec.data());
    if (!Check(IsamSuccess(), "AddRec")) return false;
    AddKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
    if (!Check(IsamSuccess(), "AddKey")) return false;
    return Check(change.Commit(), "Commit");
}

bool EngineChange(IsamFileBlockPtr fb, const std::vector<uint8_t>& rec, int i, int32_t ref) {
    IsamChange change(fb);
    DeleteKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
    if (!Check(IsamSuccess(), "DeleteKey")) return false;
    AddKey(fb, 1, ref, IsamKeyStr(KeyOf(i, true)));
    if (!Check(IsamSuccess(), "AddKey")) return false;
    PutRec(fb, ref, rec.data());
    if (!Check(IsamSuccess(), "PutRec")) return false;
    return Check(change.Commit(), "Commit");
}

bool EngineDelete(IsamFileBlockPtr fb, int i, int32_t ref) {
    IsamChange change(fb);
    DeleteKey(fb, 1, ref, IsamKeyStr(KeyOf(i, true)));
    if (!Check(IsamSuccess(), "DeleteKey")) return false;
    DeleteRec(fb, ref);
    if (!Check(IsamSuccess(), "DeleteRec")) return false;
    return Check(change.Commit(), "Commit");
}

void EngineReads(IsamFileBlockPtr fb, size_t n, const std::vector<int>& probes,
                 const std::vector<int32_t>& refs, Rates& r) {
    std::vector<uint8_t> got(RecLen);
    auto t0 = Clock::now();
    for (int i : probes) {
        int32_t ref = 0;
        FindKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
        if (IsamSuccess()) GetRec(fb, ref, got.data());
        if (!(r.ok = r.ok && Check(IsamSuccess() && ref == refs[size_t(i)], "FindKey/GetRec")))
            break;
    }
    r.lookup = double(probes.size()) / Seconds(t0);

    const int scans = Scans(n);
    for (bool records : {true, false}) {
        t0 = Clock::now();
        size_t seen = 0;
        for (int s = 0; s < scans; ++s) {
            ClearKey(fb, 1);
            int32_t ref = 0;
            IsamKeyStr key;
            for (NextKey(fb, 1, ref, key); IsamSuccess(); NextKey(fb, 1, ref, key)) {
                if (records) GetRec(fb, ref, got.data());
                ++seen;
            }
        }
        (records ? r.scan : r.keyScan) = double(seen) / Seconds(t0);
        r.ok = r.ok && Check(seen == n * size_t(scans), "scan");
    }
}

Rates RunEngine(const std::string& dir, const std::vector<int>& order,
                const std::vector<int>& probes) {
    Rates r;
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
    std::vector<uint8_t> rec(RecLen, 0);
    std::vector<int32_t> refs(order.size());
    FlushProbe probe;
    r.ok = Check(probe.Open(dir, int64_t(order.size() + 1) * RecLen), "flush probe");

    DurablePhase inserts(probe);
    for (size_t n = 0; r.ok && n < order.size(); ++n) {
        Fill(rec, "record", order[n]);
        r.ok = EngineInsert(fb, rec, order[n], refs[size_t(order[n])]);
        inserts.After(n);
    }
    r.insert = inserts.End(order.size());

    if (r.ok) EngineReads(fb, order.size(), probes, refs, r);

    DurablePhase changes(probe);
    for (size_t n = 0; r.ok && n < order.size(); ++n) {
        Fill(rec, "changed", order[n]);
        r.ok = EngineChange(fb, rec, order[n], refs[size_t(order[n])]);
        changes.After(n);
    }
    r.change = changes.End(order.size());

    DurablePhase deletes(probe);
    for (size_t n = 0; r.ok && n < order.size(); ++n) {
        r.ok = EngineDelete(fb, order[n], refs[size_t(order[n])]);
        deletes.After(n);
    }
    r.erase = deletes.End(order.size());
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

// A prepared statement, finalized with its scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "bench: %s: %s\n", sql, sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return s_; }
    void Text(int at, const std::string& t) {
        sqlite3_bind_text(s_, at, t.c_str(), int(t.size()), SQLITE_TRANSIENT);
    }
    void Blob(int at, const std::vector<uint8_t>& b) {
        sqlite3_bind_blob(s_, at, b.data(), int(b.size()), SQLITE_STATIC);
    }
    // Runs a statement that returns no rows; true when it changed one row.
    bool Done(sqlite3* db) {
        const bool ok = sqlite3_step(s_) == SQLITE_DONE && sqlite3_changes(db) == 1;
        sqlite3_reset(s_);
        return ok;
    }

private:
    sqlite3_stmt* s_ = nullptr;
};

// The record as a blob beside its key, the key unique: the same shape as
// the fileblock (a record number, a record, one key without duplicates).
bool SqliteSchema(sqlite3* db) {
    return Exec(db, "PRAGMA locking_mode=EXCLUSIVE") && Exec(db, "PRAGMA journal_mode=DELETE") &&
           Exec(db, "PRAGMA synchronous=FULL") &&
           Exec(db, "CREATE TABLE t(id INTEGER PRIMARY KEY, k TEXT UNIQUE NOT NULL, rec BLOB)");
}

void SqliteReads(sqlite3* db, size_t n, const std::vector<int>& probes, Rates& r) {
    Statement get(db, "SELECT id, rec FROM t WHERE k = ?");
    Statement all(db, "SELECT id, k, rec FROM t ORDER BY k");
    Statement keys(db, "SELECT id, k FROM t ORDER BY k");
    if (!get.get() || !all.get() || !keys.get()) {
        r.ok = false;
        return;
    }
    auto t0 = Clock::now();
    for (size_t p = 0; r.ok && p < probes.size(); ++p) {
        get.Text(1, KeyOf(probes[p]));
        r.ok =
            sqlite3_step(get.get()) == SQLITE_ROW && sqlite3_column_bytes(get.get(), 1) == RecLen;
        sqlite3_reset(get.get());
    }
    r.lookup = double(probes.size()) / Seconds(t0);
    const int scans = Scans(n);
    for (Statement* s : {&all, &keys}) {
        t0 = Clock::now();
        size_t seen = 0;
        for (int pass = 0; r.ok && pass < scans; ++pass) {
            while (sqlite3_step(s->get()) == SQLITE_ROW) ++seen;
            sqlite3_reset(s->get());
        }
        (s == &all ? r.scan : r.keyScan) = double(seen) / Seconds(t0);
        r.ok = r.ok && seen == n * size_t(scans);
    }
}

Rates RunSqlite(const std::string& dir, const std::vector<int>& order,
                const std::vector<int>& probes) {
    Rates r;
    const std::string path = dir + "/sqlite.db";
    unlink(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK || !SqliteSchema(db)) {
        std::fprintf(stderr, "bench: cannot set up %s\n", path.c_str());
        sqlite3_close(db);
        return Failed();
    }
    FlushProbe probe;
    r.ok = Check(probe.Open(dir, int64_t(order.size() + 1) * RecLen), "flush probe");
    std::vector<uint8_t> rec(RecLen, 0);
    {
        Statement ins(db, "INSERT INTO t(k, rec) VALUES(?, ?)");
        Statement upd(db, "UPDATE t SET k = ?1, rec = ?2 WHERE k = ?3");
        Statement del(db, "DELETE FROM t WHERE k = ?");
        r.ok = r.ok && ins.get() && upd.get() && del.get();

        DurablePhase inserts(probe);
        for (size_t n = 0; r.ok && n < order.size(); ++n) {
            Fill(rec, "record", order[n]);
            ins.Text(1, KeyOf(order[n]));
            ins.Blob(2, rec);
            r.ok = ins.Done(db);
            inserts.After(n);
        }
        r.insert = inserts.End(order.size());

        if (r.ok) SqliteReads(db, order.size(), probes, r);

        DurablePhase changes(probe);
        for (size_t n = 0; r.ok && n < order.size(); ++n) {
            Fill(rec, "changed", order[n]);
            upd.Text(1, KeyOf(order[n], true));
            upd.Blob(2, rec);
            upd.Text(3, KeyOf(order[n]));
            r.ok = upd.Done(db);
            changes.After(n);
        }
        r.change = changes.End(order.size());

        DurablePhase deletes(probe);
        for (size_t n = 0; r.ok && n < order.size(); ++n) {
            del.Text(1, KeyOf(order[n], true));
            r.ok = del.Done(db);
            deletes.After(n);
        }
        r.erase = deletes.End(order.size());
    }
    if (!r.ok) std::fprintf(stderr, "bench: sqlite: %s\n", sqlite3_errmsg(db));
    probe.Close();
    sqlite3_close(db);
    unlink(path.c_str());
    return r;
}

void Row(const char* what, double a, double b) {
    std::printf("%-8s %12.0f %12.0f %7.2f\n", what, a, b, b > 0 ? a / b : 0.0);
}

void DurableRow(const char* what, const Durable& e, const Durable& s) {
    std::printf("%-8s %12.0f %12.0f %7.2f %6.2f (%.2f) %6.2f (%.2f)\n", what, e.rate, s.rate,
                s.rate > 0 ? e.rate / s.rate : 0.0, e.Flushes(), e.folders, s.Flushes(), s.folders);
}

// A durable rate against the rate its flushes alone would allow at the
// disk's flush latency measured during the same phase.
void Floor(const char* side, const char* what, const Durable& d) {
    if (d.disk.mean <= 0 || d.Flushes() <= 0) return;
    const double allowed = 1.0 / (d.Flushes() * d.disk.mean);
    std::printf(
        "%-6s %-6s %7.0f op/s of the %7.0f its %.2f flushes allow at %.3f ms (%.3f in place, "
        "%.3f after a size change): %3.0f%%; %.3f ms per op in its flushes\n",
        side, what, d.rate, allowed, d.Flushes(), d.disk.mean * 1e3, d.disk.inPlace * 1e3,
        d.disk.resized * 1e3, 100.0 * d.rate / allowed, d.flushTime * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "bench-data";
    const int n = argc > 2 ? std::max(100, std::atoi(argv[2])) : 2000;
    mkdir(dir.c_str(), 0755);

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
    std::printf("SQLite: locking_mode=EXCLUSIVE, journal_mode=DELETE, synchronous=FULL\n\n");
    std::printf("%-8s %12s %12s %7s %13s %13s\n", "", "engine op/s", "sqlite op/s", "ratio",
                "eng fl/op", "sql fl/op");
    std::printf("%-8s %12s %12s %7s %13s %13s\n", "", "", "", "", "(folders)", "(folders)");
    DurableRow("insert", e.insert, s.insert);
    Row("lookup", e.lookup, s.lookup);
    Row("scan", e.scan, s.scan);
    Row("keyscan", e.keyScan, s.keyScan);
    DurableRow("change", e.change, s.change);
    DurableRow("delete", e.erase, s.erase);
    std::printf("\n");
    for (auto [what, ed, sd] :
         {std::tuple{"insert", &e.insert, &s.insert}, std::tuple{"change", &e.change, &s.change},
          std::tuple{"delete", &e.erase, &s.erase}}) {
        Floor("engine", what, *ed);
        Floor("sqlite", what, *sd);
    }
    if (!e.ok || !s.ok) {
        std::fprintf(stderr, "bench: a run failed; its figures are not valid\n");
        return 1;
    }
    return 0;
}
