// The import of a large file against SQLite taking the same rows, in one
// program on one disk. The file (descriptions, controls naming them, courses
// naming the controls) is imported into a new data set and then a second
// file of the same keys over it (every record changed). SQLite takes the
// same rows into three keyed tables of the registers' record sizes, as a
// program on SQLite would import them: one transaction per file
// (locking_mode=EXCLUSIVE, journal_mode=DELETE, synchronous=FULL), each row
// looked up by its key first, each of a control's boxes looked up among the
// descriptions and each of a course's codes among the controls (as the
// import looks them up), then updated when there and inserted when not.
//
// A counting run of each side comes first, untimed (bench/flushcount.h);
// then RUNS timed runs with counting off, the side going first alternating.
// Between the sides the disk's flush latency is measured in a short burst
// (bench/flushprobe.h); each side's floor is the rate its flushes alone
// would allow.
// Not a test: run it by hand,
//   build/bench_import DIR [CONTROLS] [COURSES] [DESCRIPTIONS] [RUNS]
// DIR should be on the disk of interest; it is left without the files made.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/flushcount.h"
#include "bench/flushprobe.h"
#include "bench/spread.h"
#include "foundation/codepage.h"
#include "import/importfile.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"
#include "registers/registerfiles.h"

using namespace bv::import;

namespace fs = std::filesystem;
using bench::Clock;
using bench::FlushProbe;
using bench::Spread;
using bench::SpreadOf;

namespace {

constexpr int CourseLength = 35;
constexpr int Boxes = 8;

// The rows of a file, as both sides take them.
struct Rows {
    std::vector<std::string> descs, controls, courses;
    std::vector<std::vector<std::string>> boxes;  // of each control: description keys
    std::vector<std::vector<std::string>> codes;  // of each course: control keys
    int64_t Count() const { return int64_t(descs.size() + controls.size() + courses.size()); }
};

std::string Code(int i) {
    char s[16];
    std::snprintf(s, sizeof s, "%03d", i);
    return s;
}

Rows MakeRows(int descs, int controls, int courses) {
    Rows r;
    for (int d = 0; d < descs; ++d) r.descs.push_back("D" + std::to_string(d));
    for (int c = 0; c < controls; ++c) {
        r.controls.push_back(Code(c));
        std::vector<std::string> b;
        for (int i = 0; descs > 0 && i < Boxes; ++i)
            b.push_back(r.descs[size_t((c * 8 + i) % descs)]);
        r.boxes.push_back(b);
    }
    for (int t = 0; t < courses; ++t) {
        r.courses.push_back("BANA" + std::to_string(t));
        std::vector<std::string> k;
        for (int i = 0; controls > 0 && i < CourseLength; ++i)
            k.push_back(r.controls[size_t((t * 7 + i * 13) % controls)]);
        r.codes.push_back(k);
    }
    return r;
}

// The import file of the rows; pass tells the first file from the second,
// whose values differ so that every record changes.
void WriteFile(const std::string& path, const Rows& r, int pass) {
    std::ofstream out(path, std::ios::binary);
    if (!r.descs.empty()) out << "*RutB24\r\n";
    for (size_t d = 0; d < r.descs.size(); ++d) {
        out << r.descs[d] << ",beskrivning " << d << " " << pass << "," << (d % 8 + 1) << "\r\n";
        for (int l = 0; l < 27; ++l) {
            for (int m = 0; m < 16; ++m) out << (m ? "," : "") << ((d + l * 16 + m + pass) % 256);
            out << "\r\n";
        }
    }
    out << "*Kontroller\r\n";
    for (size_t c = 0; c < r.controls.size(); ++c) {
        out << r.controls[c];
        for (int b = 0; b < Boxes; ++b)
            out << "," << (b < int(r.boxes[c].size()) ? r.boxes[c][size_t(b)] : "");
        out << "," << c * 10 + pass << "," << c * 20 << "\r\n";
    }
    out << "*Banor\r\n";
    for (size_t t = 0; t < r.courses.size(); ++t) {
        out << r.courses[t] << "," << 2000 + t + pass << "," << t % 200;
        for (const std::string& k : r.codes[t]) out << "," << k;
        out << "\r\n";
    }
}

// ---- SQLite ----------------------------------------------------------------

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    std::fprintf(stderr, "bench_import: %s: %s\n", sql, err ? err : "?");
    sqlite3_free(err);
    return false;
}

// One register as a keyed table of its record size.
class Table {
public:
    bool Open(sqlite3* db, const std::string& name, int recLen) {
        db_ = db;
        rec_.assign(size_t(recLen), 0);
        const std::string create =
            "CREATE TABLE " + name + "(id INTEGER PRIMARY KEY, k TEXT UNIQUE NOT NULL, rec BLOB)";
        return Exec(db, create.c_str()) &&
               Prepare("SELECT id, rec FROM " + name + " WHERE k = ?", find_) &&
               Prepare("INSERT INTO " + name + "(k, rec) VALUES(?, ?)", ins_) &&
               Prepare("UPDATE " + name + " SET rec = ?2 WHERE k = ?1", upd_);
    }
    ~Table() {
        for (sqlite3_stmt* s : {find_, ins_, upd_}) sqlite3_finalize(s);
    }
    // Whether key is there; false in ok on a failure.
    bool Find(const std::string& key, bool& ok) {
        sqlite3_bind_text(find_, 1, key.c_str(), -1, SQLITE_STATIC);
        const int step = sqlite3_step(find_);
        sqlite3_reset(find_);
        ok = ok && (step == SQLITE_ROW || step == SQLITE_DONE);
        return step == SQLITE_ROW;
    }
    // The row of key, its bytes marked with pass: looked up, then stored.
    bool Put(const std::string& key, int pass) {
        bool ok = true;
        sqlite3_stmt* put = Find(key, ok) ? upd_ : ins_;
        std::fill(rec_.begin(), rec_.end(), uint8_t('a' + pass));
        sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_blob(put, 2, rec_.data(), int(rec_.size()), SQLITE_STATIC);
        ok = ok && sqlite3_step(put) == SQLITE_DONE && sqlite3_changes(db_) == 1;
        sqlite3_reset(put);
        return ok;
    }

private:
    bool Prepare(const std::string& sql, sqlite3_stmt*& s) {
        return sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK;
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt *find_ = nullptr, *ins_ = nullptr, *upd_ = nullptr;
    std::vector<uint8_t> rec_;
};

class SqliteSide {
public:
    bool Open(const std::string& dir) {
        path_ = dir + "/bench_import.db";
        unlink(path_.c_str());
        return sqlite3_open(path_.c_str(), &db_) == SQLITE_OK &&
               Exec(db_, "PRAGMA locking_mode=EXCLUSIVE") &&
               Exec(db_, "PRAGMA journal_mode=DELETE") && Exec(db_, "PRAGMA synchronous=FULL") &&
               desc_.Open(db_, "descs", LayoutOf(RegisterFile::Rutb24).RecLen) &&
               kontr_.Open(db_, "controls", LayoutOf(RegisterFile::Kontr).RecLen) &&
               track_.Open(db_, "courses", LayoutOf(RegisterFile::Track).RecLen);
    }
    ~SqliteSide() {
        sqlite3_close(db_);
        if (!path_.empty()) unlink(path_.c_str());
    }
    // The rows of one file in one transaction.
    bool File(const Rows& r, int pass) {
        bool ok = Exec(db_, "BEGIN");
        for (size_t d = 0; ok && d < r.descs.size(); ++d) ok = desc_.Put(r.descs[d], pass);
        for (size_t c = 0; ok && c < r.controls.size(); ++c) {
            for (const std::string& b : r.boxes[c]) desc_.Find(b, ok);
            ok = ok && kontr_.Put(r.controls[c], pass);
        }
        for (size_t t = 0; ok && t < r.courses.size(); ++t) {
            for (const std::string& k : r.codes[t]) kontr_.Find(k, ok);
            ok = ok && track_.Put(r.courses[t], pass);
        }
        return ok && Exec(db_, "COMMIT");
    }

private:
    std::string path_;
    sqlite3* db_ = nullptr;
    Table desc_, kontr_, track_;
};

// ---- The import --------------------------------------------------------------

void RemoveRegisters(const std::string& dir) {
    for (RegisterFile f :
         {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr}) {
        const FileBlockNames n = FileBlockFileNames(RegisterName(dir, f));
        fs::remove(n.Dat);
        fs::remove(n.Ix);
        fs::remove(n.Dia);
    }
}

// Seconds of each pass: into a new data set, then again over it.
struct Passes {
    bool ok = false;
    double seconds[2] = {};
    int64_t flushes[2] = {};  // counted runs only
};

template <class File>
Passes TimedPasses(File file) {
    Passes p;
    p.ok = true;
    for (int pass = 0; pass < 2 && p.ok; ++pass) {
        const FlushCounts f0 = FlushesSoFar();
        const auto t0 = Clock::now();
        p.ok = file(pass);
        p.seconds[pass] = bench::Seconds(t0);
        p.flushes[pass] = FlushesSoFar().All() - f0.All();
    }
    return p;
}

Passes ImportSide(const std::string& dir, const std::string (&files)[2], int64_t records) {
    RemoveRegisters(dir);
    CourseDataInit({});
    CourseData().Place.DataDir = Utf8ToCp1252(dir);
    Passes p;
    if (CourseData().EngineStarted && NewDataSet())
        p = TimedPasses([&](int pass) {
            const ImportFileResult r = ImportOneFile(nullptr, dir, files[pass], 1, 1);
            return r.Outcome == ImportOutcome::Completed &&
                   r.Counts.Added + r.Counts.Modified == records;
        });
    CloseDataSet();
    CourseDataDone();
    RemoveRegisters(dir);
    return p;
}

Passes SqliteRun(const std::string& dir, const Rows& rows) {
    SqliteSide side;
    if (!side.Open(dir)) return {};
    return TimedPasses([&](int pass) { return side.File(rows, pass); });
}

struct Figures {
    std::vector<double> rate[2];  // records or rows per second, of each pass
    int64_t flushes[2] = {};
};

void Add(Figures& f, const Passes& p, int64_t records) {
    for (int pass = 0; pass < 2; ++pass) f.rate[pass].push_back(double(records) / p.seconds[pass]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: bench_import DIR [CONTROLS] [COURSES] [DESCRIPTIONS] [RUNS]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int controls = argc > 2 ? std::atoi(argv[2]) : 509;
    const int courses = argc > 3 ? std::atoi(argv[3]) : 300;
    const int descs = argc > 4 ? std::atoi(argv[4]) : 0;
    const int runs = argc > 5 ? std::max(1, std::atoi(argv[5])) : 5;

    const Rows rows = MakeRows(descs, controls, courses);
    const std::string files[2] = {"bench_import1.txt", "bench_import2.txt"};
    for (int pass = 0; pass < 2; ++pass) WriteFile(dir + "/" + files[pass], rows, pass);
    const int64_t records = rows.Count();

    FlushProbe probe;
    if (!probe.Open(dir, 1 << 20)) {
        std::fprintf(stderr, "bench_import: no flush probe in %s\n", dir.c_str());
        return 1;
    }
    Figures engine, sqlite;
    std::vector<double> latency;
    CountFlushes(true);
    const Passes ce = ImportSide(dir, files, records), cs = SqliteRun(dir, rows);
    CountFlushes(false);
    bool ok = ce.ok && cs.ok;
    for (int pass = 0; pass < 2; ++pass) {
        engine.flushes[pass] = ce.flushes[pass];
        sqlite.flushes[pass] = cs.flushes[pass];
    }
    for (int run = 0; ok && run < runs; ++run) {
        for (int side = 0; side < 2 && ok; ++side) {
            probe.Burst(10);
            const bool engineNow = (side == 0) == (run % 2 == 0);
            const Passes p = engineNow ? ImportSide(dir, files, records) : SqliteRun(dir, rows);
            ok = p.ok;
            Add(engineNow ? engine : sqlite, p, records);
        }
        latency.push_back(probe.Take().mean);
    }
    probe.Close();
    for (const std::string& f : files) fs::remove(dir + "/" + f);
    if (!ok) {
        std::fprintf(stderr, "bench_import: a run failed\n");
        return 1;
    }

    const double lat = SpreadOf(latency).median;
    std::printf("%lld records (%d descriptions, %d controls, %d courses of %d) in %s; %d runs\n",
                static_cast<long long>(records), descs, controls, courses, CourseLength,
                dir.c_str(), runs);
    std::printf(
        "SQLite: the same rows and lookups, one transaction per file, tables of the registers'\n"
        "record sizes; locking_mode=EXCLUSIVE, journal_mode=DELETE, synchronous=FULL\n"
        "records/s of the timed runs; flushes per file of the counting run; latency %.3f ms\n"
        "(median of the probes); floor = records / (flushes x latency)\n\n",
        lat * 1e3);
    std::printf("%-20s %26s  %26s  %6s  %9s  %15s\n", "", "import min/median/max",
                "sqlite min/median/max", "ratio", "flushes", "floor imp/sql");
    const char* names[2] = {"into a new data set", "again over it"};
    for (int pass = 0; pass < 2; ++pass) {
        const Spread a = SpreadOf(engine.rate[pass]), b = SpreadOf(sqlite.rate[pass]);
        auto floor = [&](int64_t fl) {
            return fl > 0 && lat > 0 ? double(records) / (double(fl) * lat) : 0.0;
        };
        std::printf(
            "%-20s %8.0f %8.0f %8.0f  %8.0f %8.0f %8.0f  %6.2f  %4lld/%-4lld  %7.0f/%-7.0f\n",
            names[pass], a.min, a.median, a.max, b.min, b.median, b.max,
            b.median > 0 ? a.median / b.median : 0.0, static_cast<long long>(engine.flushes[pass]),
            static_cast<long long>(sqlite.flushes[pass]), floor(engine.flushes[pass]),
            floor(sqlite.flushes[pass]));
    }
    return 0;
}
