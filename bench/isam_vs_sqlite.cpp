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
// included). The durable phases run both sides in turns of a few operations,
// so that both meet the disk as it is in the same seconds (its flush latency
// drifts by tens of percent within seconds), and the disk's flush latency is
// measured in bursts between the turns (bench/flushprobe.h), so that each
// durable rate can be held against what its flush count allows.
//
// usage: bench_isam [DIR] [N]   (DIR defaults to ./bench-data, N to 2000)
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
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
using bench::Seconds;

// Operations of one side in a turn, and the probe's rounds after each pair
// of turns.
constexpr size_t Turn = 10;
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

struct Rates {
    Durable insert, change, erase;
    double lookup = 0, scan = 0;  // operations per second
    double keyScan = 0;           // the scan without the records: keys and record numbers only
};

bool Check(bool ok, const char* what) {
    if (!ok)
        std::fprintf(stderr, "bench: %s failed (IsamError %lld)\n", what, (long long)IsamError());
    return ok;
}

// ---- The two sides ----------------------------------------------------------

// The engine's fileblock; the durable operations are one change each, as the
// registers make them.
class EngineSide {
public:
    bool Open(const std::string& dir, size_t n) {
        refs_.assign(n, 0);
        InitIsam(IsamModeSingle, 200);
        if (!Check(IsamSuccess(), "InitIsam")) return false;
        started_ = true;
        const allStrng name(dir + "/ENGINE");
        IsamKeyTable table{};
        table.Key[0] = {KeyLen, 0};
        CreateFileBlock(name, RecLen, 1, table);
        if (!Check(IsamSuccess(), "CreateFileBlock")) return false;
        OpenFileBlock(fb_, name);
        return Check(IsamSuccess(), "OpenFileBlock");
    }
    ~EngineSide() {
        if (fb_) CloseFileBlock(fb_);
        if (started_) ExitIsam();
    }
    bool Insert(int i) {
        Fill(rec_, "record", i);
        IsamChange change(fb_);
        AddRec(fb_, refs_[size_t(i)], rec_.data());
        if (!Check(IsamSuccess(), "AddRec")) return false;
        AddKey(fb_, 1, refs_[size_t(i)], IsamKeyStr(KeyOf(i)));
        if (!Check(IsamSuccess(), "AddKey")) return false;
        return Check(change.Commit(), "Commit");
    }
    bool Change(int i) {
        Fill(rec_, "changed", i);
        const int32_t ref = refs_[size_t(i)];
        IsamChange change(fb_);
        DeleteKey(fb_, 1, ref, IsamKeyStr(KeyOf(i)));
        if (!Check(IsamSuccess(), "DeleteKey")) return false;
        AddKey(fb_, 1, ref, IsamKeyStr(KeyOf(i, true)));
        if (!Check(IsamSuccess(), "AddKey")) return false;
        PutRec(fb_, ref, rec_.data());
        if (!Check(IsamSuccess(), "PutRec")) return false;
        return Check(change.Commit(), "Commit");
    }
    bool Delete(int i) {
        const int32_t ref = refs_[size_t(i)];
        IsamChange change(fb_);
        DeleteKey(fb_, 1, ref, IsamKeyStr(KeyOf(i, true)));
        if (!Check(IsamSuccess(), "DeleteKey")) return false;
        DeleteRec(fb_, ref);
        if (!Check(IsamSuccess(), "DeleteRec")) return false;
        return Check(change.Commit(), "Commit");
    }
    bool Reads(const std::vector<int>& probes, Rates& r) {
        std::vector<uint8_t> got(RecLen);
        auto t0 = Clock::now();
        for (int i : probes) {
            int32_t ref = 0;
            FindKey(fb_, 1, ref, IsamKeyStr(KeyOf(i)));
            if (IsamSuccess()) GetRec(fb_, ref, got.data());
            if (!Check(IsamSuccess() && ref == refs_[size_t(i)], "FindKey/GetRec")) return false;
        }
        r.lookup = double(probes.size()) / Seconds(t0);
        const int scans = Scans(refs_.size());
        for (bool records : {true, false}) {
            t0 = Clock::now();
            size_t seen = 0;
            for (int s = 0; s < scans; ++s) {
                ClearKey(fb_, 1);
                int32_t ref = 0;
                IsamKeyStr key;
                for (NextKey(fb_, 1, ref, key); IsamSuccess(); NextKey(fb_, 1, ref, key)) {
                    if (records) GetRec(fb_, ref, got.data());
                    ++seen;
                }
            }
            (records ? r.scan : r.keyScan) = double(seen) / Seconds(t0);
            if (!Check(seen == refs_.size() * size_t(scans), "scan")) return false;
        }
        return true;
    }

private:
    IsamFileBlockPtr fb_ = nullptr;
    bool started_ = false;
    std::vector<int32_t> refs_;
    std::vector<uint8_t> rec_ = std::vector<uint8_t>(RecLen, 0);
};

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

// The same table in SQLite, one transaction per durable operation.
class SqliteSide {
public:
    bool Open(const std::string& dir, size_t n) {
        n_ = n;
        path_ = dir + "/sqlite.db";
        unlink(path_.c_str());
        if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK || !SqliteSchema(db_)) return false;
        ins_ = std::make_unique<Statement>(db_, "INSERT INTO t(k, rec) VALUES(?, ?)");
        upd_ = std::make_unique<Statement>(db_, "UPDATE t SET k = ?1, rec = ?2 WHERE k = ?3");
        del_ = std::make_unique<Statement>(db_, "DELETE FROM t WHERE k = ?");
        return ins_->get() && upd_->get() && del_->get();
    }
    ~SqliteSide() {
        ins_.reset();
        upd_.reset();
        del_.reset();
        sqlite3_close(db_);
        unlink(path_.c_str());
    }
    bool Insert(int i) {
        Fill(rec_, "record", i);
        ins_->Text(1, KeyOf(i));
        ins_->Blob(2, rec_);
        return Report(ins_->Done(db_));
    }
    bool Change(int i) {
        Fill(rec_, "changed", i);
        upd_->Text(1, KeyOf(i, true));
        upd_->Blob(2, rec_);
        upd_->Text(3, KeyOf(i));
        return Report(upd_->Done(db_));
    }
    bool Delete(int i) {
        del_->Text(1, KeyOf(i, true));
        return Report(del_->Done(db_));
    }
    bool Reads(const std::vector<int>& probes, Rates& r) {
        Statement get(db_, "SELECT id, rec FROM t WHERE k = ?");
        Statement all(db_, "SELECT id, k, rec FROM t ORDER BY k");
        Statement keys(db_, "SELECT id, k FROM t ORDER BY k");
        if (!get.get() || !all.get() || !keys.get()) return false;
        auto t0 = Clock::now();
        for (int p : probes) {
            get.Text(1, KeyOf(p));
            const bool ok = sqlite3_step(get.get()) == SQLITE_ROW &&
                            sqlite3_column_bytes(get.get(), 1) == RecLen;
            sqlite3_reset(get.get());
            if (!Report(ok)) return false;
        }
        r.lookup = double(probes.size()) / Seconds(t0);
        const int scans = Scans(n_);
        for (Statement* s : {&all, &keys}) {
            t0 = Clock::now();
            size_t seen = 0;
            for (int pass = 0; pass < scans; ++pass) {
                while (sqlite3_step(s->get()) == SQLITE_ROW) ++seen;
                sqlite3_reset(s->get());
            }
            (s == &all ? r.scan : r.keyScan) = double(seen) / Seconds(t0);
            if (!Report(seen == n_ * size_t(scans))) return false;
        }
        return true;
    }

private:
    bool Report(bool ok) {
        if (!ok) std::fprintf(stderr, "bench: sqlite: %s\n", sqlite3_errmsg(db_));
        return ok;
    }

    size_t n_ = 0;
    std::string path_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statement> ins_, upd_, del_;
    std::vector<uint8_t> rec_ = std::vector<uint8_t>(RecLen, 0);
};

// ---- Durable phases in turns -----------------------------------------------

// What one side spent in a durable phase.
struct Tally {
    double seconds = 0;
    FlushCounts flushes;
    size_t ops = 0;
};

// Operations order[from, to) of one side, timed and counted.
bool RunTurn(const std::function<bool(int)>& op, const std::vector<int>& order, size_t from,
             size_t to, Tally& t) {
    const FlushCounts f0 = FlushesSoFar();
    const auto t0 = Clock::now();
    bool ok = true;
    for (size_t n = from; ok && n < to; ++n) ok = op(order[n]);
    t.seconds += Seconds(t0);
    const FlushCounts f1 = FlushesSoFar();
    t.flushes.files += f1.files - f0.files;
    t.flushes.folders += f1.folders - f0.folders;
    t.flushes.seconds += f1.seconds - f0.seconds;
    t.ops += to - from;
    return ok;
}

Durable Summed(const Tally& t, const FlushCost& disk) {
    Durable d;
    const double n = double(std::max<size_t>(t.ops, 1));
    d.rate = t.seconds > 0 ? double(t.ops) / t.seconds : 0;
    d.files = double(t.flushes.files) / n;
    d.folders = double(t.flushes.folders) / n;
    d.flushTime = t.flushes.seconds / n;
    d.disk = disk;
    return d;
}

// Both sides run the phase in turns, the side that goes first alternating,
// with a probe burst after each pair of turns.
bool Interleaved(FlushProbe& probe, const std::vector<int>& order,
                 const std::function<bool(int)>& engine, const std::function<bool(int)>& sqlite,
                 Durable& e, Durable& s) {
    Tally te, ts;
    probe.Take();
    bool ok = true;
    for (size_t at = 0; ok && at < order.size(); at += Turn) {
        const size_t to = std::min(order.size(), at + Turn);
        const bool engineFirst = (at / Turn) % 2 == 0;
        for (int turn = 0; ok && turn < 2; ++turn) {
            const bool isEngine = (turn == 0) == engineFirst;
            ok = RunTurn(isEngine ? engine : sqlite, order, at, to, isEngine ? te : ts);
        }
        probe.Burst(ProbeRounds);
    }
    const FlushCost disk = probe.Take();
    e = Summed(te, disk);
    s = Summed(ts, disk);
    return ok;
}

bool RunAll(const std::string& dir, const std::vector<int>& order, const std::vector<int>& probes,
            Rates& e, Rates& s) {
    EngineSide engine;
    SqliteSide sqlite;
    FlushProbe probe;
    if (!engine.Open(dir, order.size()) || !Check(sqlite.Open(dir, order.size()), "SQLite") ||
        !Check(probe.Open(dir, int64_t(order.size() + 1) * RecLen), "flush probe"))
        return false;
    auto ins = [&](bool eng) {
        return [&, eng](int i) { return eng ? engine.Insert(i) : sqlite.Insert(i); };
    };
    auto chg = [&](bool eng) {
        return [&, eng](int i) { return eng ? engine.Change(i) : sqlite.Change(i); };
    };
    auto del = [&](bool eng) {
        return [&, eng](int i) { return eng ? engine.Delete(i) : sqlite.Delete(i); };
    };
    bool ok = Interleaved(probe, order, ins(true), ins(false), e.insert, s.insert) &&
              engine.Reads(probes, e) && sqlite.Reads(probes, s) &&
              Interleaved(probe, order, chg(true), chg(false), e.change, s.change) &&
              Interleaved(probe, order, del(true), del(false), e.erase, s.erase);
    probe.Close();
    return ok;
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

    Rates e, s;
    const bool ok = RunAll(dir, order, probes, e, s);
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
    if (!ok) {
        std::fprintf(stderr, "bench: a run failed; its figures are not valid\n");
        return 1;
    }
    return 0;
}
