// The engine beside SQLite, in one process, on the same disk, each side as
// its users drive it, on records of the course register's shape (280 bytes,
// a key of 12 characters in 13 bytes):
//   insert  durable keyed insert as a register adds a record: AddRec, PutRec
//           (the record with its number) and AddKey as one change / INSERT
//   lookup  point lookup: FindKey then GetRec / one SELECT by key
//   scan    every record in key order: NextKey then GetRec / SELECT ... ORDER BY
//   keyscan the same without the records (keys and record numbers only)
//   rewrite a changed record under the same key, as a register stores it:
//           GetRec, FindKey and PutRec as one change / UPDATE of the record
//   rekey   a changed record under a new key: GetRec, FindKey, DeleteKey,
//           AddKey and PutRec as one change / UPDATE of key and record
//   delete  as a register deletes by key: FindKey, GetRec, FindKey,
//           DeleteKey and DeleteRec as one change / DELETE by key
// SQLite runs with synchronous=FULL, journal_mode=DELETE and
// locking_mode=EXCLUSIVE (the engine holds its files exclusively too), one
// transaction per operation, prepared statements.
//
// The whole workload runs several times on new files; the first run counts
// every flush of the process (bench/flushcount.h) and is not timed, the
// others are timed with counting off, so that neither side pays for the
// count. Within a durable phase both sides take turns of a few operations,
// the side going first alternating, and the disk's flush latency is measured
// in bursts between the turns (bench/flushprobe.h), so that each durable rate
// can be held against what its flush count allows.
//
// usage: bench_isam [DIR] [N] [RUNS]   (DIR ./bench-data, N 2000, RUNS 5 timed)
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/flushcount.h"
#include "bench/flushprobe.h"
#include "bench/spread.h"
#include "isam/change.h"
#include "isam/efiler.h"

using namespace bv::isam;

namespace {

using bench::Clock;
using bench::FlushCost;
using bench::FlushProbe;
using bench::Seconds;
using bench::Spread;
using bench::SpreadOf;

// Operations of one side in a turn, and the probe's rounds after each pair
// of turns.
constexpr size_t Turn = 10;
constexpr int ProbeRounds = 1;

// ---- Workload -------------------------------------------------------------

constexpr int RecLen = 280;
constexpr int KeyLen = 13;  // a length byte and 12 characters
// Where the record keeps its key and its number, after the status word the
// engine links free records with.
constexpr int KeyAt = 4;
constexpr int NumberAt = KeyAt + KeyLen + 3;

// Passes of the scans in key order: about a million entries in all, so that a
// scan lasts long enough to be timed.
int Scans(size_t n) {
    return int(std::max<size_t>(20, 1000000 / std::max<size_t>(n, 1)));
}

// The key of record i (KeyLen - 1 characters), and the key it has after the
// rekey phase.
std::string KeyOf(int i, bool changed = false) {
    char k[32];
    std::snprintf(k, sizeof k, "%c%011d", changed ? 'C' : 'K', (i * 7919) % 100000000);
    return k;
}

// Record i as stored under key, its text telling the phase that wrote it.
void Fill(std::vector<uint8_t>& rec, const char* what, int i, const std::string& key) {
    std::fill(rec.begin(), rec.end(), uint8_t(0));
    rec[KeyAt] = uint8_t(key.size());
    std::memcpy(rec.data() + KeyAt + 1, key.data(), key.size());
    std::snprintf(reinterpret_cast<char*>(rec.data()) + NumberAt + 4, size_t(RecLen - NumberAt - 4),
                  "%s %d", what, i);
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
    Durable insert, rewrite, rekey, erase;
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
        Fill(rec_, "record", i, KeyOf(i));
        IsamChange change(fb_);
        int32_t& ref = refs_[size_t(i)];
        AddRec(fb_, ref, rec_.data());
        if (!Check(IsamSuccess(), "AddRec")) return false;
        std::memcpy(rec_.data() + NumberAt, &ref, sizeof ref);
        PutRec(fb_, ref, rec_.data());
        if (!Check(IsamSuccess(), "PutRec")) return false;
        AddKey(fb_, 1, ref, IsamKeyStr(KeyOf(i)));
        if (!Check(IsamSuccess(), "AddKey")) return false;
        return Check(change.Commit(), "Commit");
    }
    // Record i changed, under its key or under a new one, as a register
    // rewrites a record: the stored record and its key looked up first.
    bool Change(int i, bool rekey) {
        const int32_t ref = refs_[size_t(i)];
        const std::string was = KeyOf(i), now = KeyOf(i, rekey);
        Fill(rec_, rekey ? "rekeyed" : "rewritten", i, now);
        std::memcpy(rec_.data() + NumberAt, &ref, sizeof ref);
        IsamChange change(fb_);
        if (!Stored(ref) || !Keyed(was, ref)) return false;
        if (rekey) {
            DeleteKey(fb_, 1, ref, IsamKeyStr(was));
            if (!Check(IsamSuccess(), "DeleteKey")) return false;
            AddKey(fb_, 1, ref, IsamKeyStr(now));
            if (!Check(IsamSuccess(), "AddKey")) return false;
        }
        PutRec(fb_, ref, rec_.data());
        if (!Check(IsamSuccess(), "PutRec")) return false;
        return Check(change.Commit(), "Commit");
    }
    // As a register deletes by key: found by key, the stored record read,
    // its key checked, then key and record removed.
    bool Delete(int i) {
        const std::string key = KeyOf(i, true);
        int32_t ref = 0;
        FindKey(fb_, 1, ref, IsamKeyStr(key));
        if (!Check(IsamSuccess() && ref == refs_[size_t(i)], "FindKey")) return false;
        if (!Stored(ref)) return false;
        IsamChange change(fb_);
        if (!Keyed(key, ref)) return false;
        DeleteKey(fb_, 1, ref, IsamKeyStr(key));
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
    bool Stored(int32_t ref) {
        GetRec(fb_, ref, got_.data());
        return Check(IsamSuccess(), "GetRec");
    }
    bool Keyed(const std::string& key, int32_t ref) {
        int32_t found = 0;
        FindKey(fb_, 1, found, IsamKeyStr(key));
        return Check(IsamSuccess() && found == ref, "FindKey");
    }

    IsamFileBlockPtr fb_ = nullptr;
    bool started_ = false;
    std::vector<int32_t> refs_;
    std::vector<uint8_t> rec_ = std::vector<uint8_t>(RecLen, 0);
    std::vector<uint8_t> got_ = std::vector<uint8_t>(RecLen, 0);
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
        put_ = std::make_unique<Statement>(db_, "UPDATE t SET rec = ?1 WHERE k = ?2");
        upd_ = std::make_unique<Statement>(db_, "UPDATE t SET k = ?1, rec = ?2 WHERE k = ?3");
        del_ = std::make_unique<Statement>(db_, "DELETE FROM t WHERE k = ?");
        return ins_->get() && put_->get() && upd_->get() && del_->get();
    }
    ~SqliteSide() {
        ins_.reset();
        put_.reset();
        upd_.reset();
        del_.reset();
        sqlite3_close(db_);
        unlink(path_.c_str());
    }
    bool Insert(int i) {
        Fill(rec_, "record", i, KeyOf(i));
        ins_->Text(1, KeyOf(i));
        ins_->Blob(2, rec_);
        return Report(ins_->Done(db_));
    }
    bool Change(int i, bool rekey) {
        Fill(rec_, rekey ? "rekeyed" : "rewritten", i, KeyOf(i, rekey));
        if (!rekey) {
            put_->Blob(1, rec_);
            put_->Text(2, KeyOf(i));
            return Report(put_->Done(db_));
        }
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
    std::unique_ptr<Statement> ins_, put_, upd_, del_;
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

// Both sides run the phase in turns, the side that goes first alternating
// from turn to turn (engineFirst: in the first turn), with a probe burst
// after each pair of turns.
bool Interleaved(FlushProbe& probe, const std::vector<int>& order, bool engineFirst,
                 const std::function<bool(int)>& engine, const std::function<bool(int)>& sqlite,
                 Durable& e, Durable& s) {
    Tally te, ts;
    probe.Take();
    bool ok = true;
    for (size_t at = 0; ok && at < order.size(); at += Turn) {
        const size_t to = std::min(order.size(), at + Turn);
        const bool first = ((at / Turn) % 2 == 0) == engineFirst;
        for (int turn = 0; ok && turn < 2; ++turn) {
            const bool isEngine = (turn == 0) == first;
            ok = RunTurn(isEngine ? engine : sqlite, order, at, to, isEngine ? te : ts);
        }
        probe.Burst(ProbeRounds);
    }
    const FlushCost disk = probe.Take();
    e = Summed(te, disk);
    s = Summed(ts, disk);
    return ok;
}

// The whole workload once, on new files.
bool RunAll(const std::string& dir, const std::vector<int>& order, const std::vector<int>& probes,
            bool engineFirst, Rates& e, Rates& s) {
    EngineSide engine;
    SqliteSide sqlite;
    FlushProbe probe;
    if (!engine.Open(dir, order.size()) || !Check(sqlite.Open(dir, order.size()), "SQLite") ||
        !Check(probe.Open(dir, int64_t(order.size() + 1) * RecLen), "flush probe"))
        return false;
    auto ins = [&](bool eng) {
        return [&, eng](int i) { return eng ? engine.Insert(i) : sqlite.Insert(i); };
    };
    auto chg = [&](bool eng, bool rekey) {
        return [&, eng, rekey](int i) {
            return eng ? engine.Change(i, rekey) : sqlite.Change(i, rekey);
        };
    };
    auto del = [&](bool eng) {
        return [&, eng](int i) { return eng ? engine.Delete(i) : sqlite.Delete(i); };
    };
    auto phase = [&](auto make, Durable& ed, Durable& sd) {
        return Interleaved(probe, order, engineFirst, make(true), make(false), ed, sd);
    };
    auto reads = [&] {
        return engineFirst ? engine.Reads(probes, e) && sqlite.Reads(probes, s)
                           : sqlite.Reads(probes, s) && engine.Reads(probes, e);
    };
    bool ok = phase(ins, e.insert, s.insert) && reads() &&
              phase([&](bool eng) { return chg(eng, false); }, e.rewrite, s.rewrite) &&
              phase([&](bool eng) { return chg(eng, true); }, e.rekey, s.rekey) &&
              phase(del, e.erase, s.erase);
    probe.Close();
    return ok;
}

// ---- Report ---------------------------------------------------------------

// One operation's figures: rates of the timed runs, and for a durable one the
// flushes per operation of the counting run and the latency of the timed runs.
struct Operation {
    const char* name;
    std::function<double(const Rates&)> rate;
    const Durable* (*durable)(const Rates&);
};

void Report(const Operation& op, const Rates& countedE, const Rates& countedS,
            const std::vector<Rates>& e, const std::vector<Rates>& s) {
    std::vector<double> er, sr, lat;
    for (const Rates& r : e) er.push_back(op.rate(r));
    for (const Rates& r : s) sr.push_back(op.rate(r));
    const Spread a = SpreadOf(er), b = SpreadOf(sr);
    std::printf("%-8s %8.0f %8.0f %8.0f  %8.0f %8.0f %8.0f  %6.2f", op.name, a.min, a.median, a.max,
                b.min, b.median, b.max, b.median > 0 ? a.median / b.median : 0.0);
    if (!op.durable) {
        std::printf("\n");
        return;
    }
    for (const Rates& r : e) lat.push_back(op.durable(r)->disk.mean);
    const double latency = SpreadOf(lat).median;
    const Durable& ce = *op.durable(countedE);
    const Durable& cs = *op.durable(countedS);
    auto floor = [&](const Durable& d) {
        return d.Flushes() > 0 && latency > 0 ? 1.0 / (d.Flushes() * latency) : 0.0;
    };
    std::printf("  %5.2f (%.2f) %5.2f (%.2f)  %7.3f  %8.0f %8.0f\n", ce.Flushes(), ce.folders,
                cs.Flushes(), cs.folders, latency * 1e3, floor(ce), floor(cs));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "bench-data";
    const int n = argc > 2 ? std::max(100, std::atoi(argv[2])) : 2000;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    mkdir(dir.c_str(), 0755);

    std::mt19937 rng(12345);
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[size_t(i)] = i;
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<int> probes(200000);
    for (int& p : probes) p = int(rng() % unsigned(n));

    // The counting run first, untimed; then the timed runs, counting off, the
    // side going first alternating from run to run.
    Rates countedE, countedS;
    CountFlushes(true);
    bool ok = RunAll(dir, order, probes, true, countedE, countedS);
    CountFlushes(false);
    std::vector<Rates> e(static_cast<size_t>(runs)), s(static_cast<size_t>(runs));
    for (size_t r = 0; ok && r < e.size(); ++r)
        ok = RunAll(dir, order, probes, r % 2 == 1, e[r], s[r]);

    std::printf("%d records of %d bytes, key of %d characters, in %s; %d timed runs\n", n, RecLen,
                KeyLen - 1, dir.c_str(), runs);
    std::printf("SQLite: locking_mode=EXCLUSIVE, journal_mode=DELETE, synchronous=FULL\n");
    std::printf("op/s of the timed runs; flushes per op (of folders) of the counting run;\n");
    std::printf("latency: median of the timed runs' probes; floor = 1/(flushes x latency)\n\n");
    std::printf("%-8s %26s  %26s  %6s  %12s %12s  %7s  %17s\n", "", "engine min/median/max",
                "sqlite min/median/max", "ratio", "eng fl/op", "sql fl/op", "lat ms",
                "floor eng/sql");
    const Operation ops[] = {
        {"insert", [](const Rates& r) { return r.insert.rate; },
         [](const Rates& r) { return &r.insert; }},
        {"lookup", [](const Rates& r) { return r.lookup; }, nullptr},
        {"scan", [](const Rates& r) { return r.scan; }, nullptr},
        {"keyscan", [](const Rates& r) { return r.keyScan; }, nullptr},
        {"rewrite", [](const Rates& r) { return r.rewrite.rate; },
         [](const Rates& r) { return &r.rewrite; }},
        {"rekey", [](const Rates& r) { return r.rekey.rate; },
         [](const Rates& r) { return &r.rekey; }},
        {"delete", [](const Rates& r) { return r.erase.rate; },
         [](const Rates& r) { return &r.erase; }},
    };
    for (const Operation& op : ops) Report(op, countedE, countedS, e, s);
    if (!ok) {
        std::fprintf(stderr, "bench: a run failed; its figures are not valid\n");
        return 1;
    }
    return 0;
}
