// The import of a large file beside the disk it writes to, in one program: a
// file of many descriptions, controls and courses is imported into a new data
// set and then again over it, and SQLite takes rows of the file's mean size
// per record, one transaction per row (locking_mode=EXCLUSIVE,
// journal_mode=DELETE, synchronous=FULL), in turns during the imports: a
// record of the import (a register change) against a row of SQLite (a
// transaction), on the same disk in the same seconds. Every flush of the
// process is counted, folder syncs included (bench/flushcount.h), and the
// disk's flush latency is measured in short bursts during the imports
// (bench/flushprobe.h): the rate those flushes allow (records or rows per
// second if flushing were the only cost) is each side's floor, and each rate
// is reported as its share of it.
// Not a test: run it by hand,
//   build/bench_import [DIR] [DESCRIPTIONS] [CONTROLS] [COURSES]
// DIR (default: a new folder in the temporary folder) should be on the disk of
// interest; it is left without the files made here.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/flushcount.h"
#include "bench/flushprobe.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "import/importfile.h"
#include "isam/efiler.h"
#include "isam/fileio.h"
#include "registers/coursedata.h"

namespace fs = std::filesystem;
using bench::Clock;
using bench::FlushProbe;
using bench::PhaseClock;

namespace {

// Engine flushes between two turns of SQLite and the probe, and the rows of
// a SQLite turn: about as many as the records the import makes meanwhile, at
// four flushes a record.
constexpr int64_t TurnEvery = 40;
constexpr int64_t RowsPerTurn = 10;

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    std::fprintf(stderr, "bench_import: %s: %s\n", sql, err ? err : "?");
    sqlite3_free(err);
    return false;
}

// A keyed table in SQLite that takes the import's records as rows of the
// file's mean size per record, as a program on SQLite would import a file:
// one transaction per file, each row looked up by its key first (as the
// import looks each record up) and then updated when there, inserted when
// not. Keeps its own time and flush counts per file.
class SqliteTable {
public:
    bool Open(const std::string& dir, int rowBytes) {
        path_ = dir + "/bench_import.db";
        unlink(path_.c_str());
        rec_.assign(size_t(std::max(rowBytes, 1)), 'x');
        ok_ =
            sqlite3_open(path_.c_str(), &db_) == SQLITE_OK &&
            Exec(db_, "PRAGMA locking_mode=EXCLUSIVE") && Exec(db_, "PRAGMA journal_mode=DELETE") &&
            Exec(db_, "PRAGMA synchronous=FULL") &&
            Exec(db_, "CREATE TABLE t(id INTEGER PRIMARY KEY, k TEXT UNIQUE NOT NULL, rec BLOB)") &&
            Prepare("SELECT id FROM t WHERE k = ?", find_) &&
            Prepare("INSERT INTO t(k, rec) VALUES(?, ?)", ins_) &&
            Prepare("UPDATE t SET rec = ?2 WHERE k = ?1", upd_);
        return ok_;
    }
    ~SqliteTable() {
        for (sqlite3_stmt* s : {find_, ins_, upd_}) sqlite3_finalize(s);
        sqlite3_close(db_);
        if (!path_.empty()) unlink(path_.c_str());
    }
    // A file of rows rows begins: its transaction opens.
    bool Begin(int64_t rows) {
        pass_ = Pass{};
        // SQLite skips an update that leaves a row's bytes as they were; the
        // import rewrites its records anyway, so each file's rows differ.
        std::fill(rec_.begin(), rec_.end(), uint8_t('a' + ++files_ % 26));
        rows_ = rows;
        done_ = 0;
        return Timed([&] { return Exec(db_, "BEGIN"); });
    }
    // Up to n more rows of the file; false once a row failed.
    bool Rows(int64_t n) {
        return Timed([&] {
            for (int64_t i = 0; ok_ && i < n && done_ < rows_; ++i, ++done_) ok_ = Row(done_);
            return ok_;
        });
    }
    // The file's remaining rows and its commit.
    bool Finish() {
        return Rows(rows_ - done_) && Timed([&] { return Exec(db_, "COMMIT"); });
    }
    bool ok() const { return ok_; }
    struct Pass {
        int64_t rows = 0;
        double seconds = 0;
        FlushCounts flushes;
    };
    const Pass& pass() const { return pass_; }

private:
    bool Prepare(const char* sql, sqlite3_stmt*& s) {
        return sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) == SQLITE_OK;
    }
    template <class Work>
    bool Timed(Work work) {
        const FlushCounts f0 = FlushesSoFar();
        const auto t0 = Clock::now();
        const int64_t before = done_;
        ok_ = ok_ && work();
        pass_.seconds += bench::Seconds(t0);
        pass_.rows += done_ - before;
        const FlushCounts f1 = FlushesSoFar();
        pass_.flushes.files += f1.files - f0.files;
        pass_.flushes.folders += f1.folders - f0.folders;
        if (!ok_) std::fprintf(stderr, "bench_import: sqlite: %s\n", sqlite3_errmsg(db_));
        return ok_;
    }
    // Row r of a file; the same r in the next file is the same key.
    bool Row(int64_t r) {
        char key[32];
        std::snprintf(key, sizeof key, "R%08lld", static_cast<long long>((r * 7919) % 100000000));
        sqlite3_bind_text(find_, 1, key, -1, SQLITE_TRANSIENT);
        const int found = sqlite3_step(find_);
        sqlite3_reset(find_);
        if (found != SQLITE_ROW && found != SQLITE_DONE) return false;
        sqlite3_stmt* put = found == SQLITE_ROW ? upd_ : ins_;
        sqlite3_bind_text(put, 1, key, -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(put, 2, rec_.data(), int(rec_.size()), SQLITE_STATIC);
        const bool ok = sqlite3_step(put) == SQLITE_DONE && sqlite3_changes(db_) == 1;
        sqlite3_reset(put);
        return ok;
    }

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt *find_ = nullptr, *ins_ = nullptr, *upd_ = nullptr;
    std::vector<uint8_t> rec_;
    bool ok_ = false;
    int64_t rows_ = 0, done_ = 0, files_ = 0;
    Pass pass_;
};

// Where SQLite and the probe take their turns during the import: after every
// few flushes of the engine, with the import's clock stopped, so that all
// three meet the disk as it is in the same seconds.
struct ProbeSite {
    FlushProbe probe;
    PhaseClock clock;
    SqliteTable sqlite;
    int64_t flushes = 0;
    void AfterFlush() {
        if (++flushes % TurnEvery != 0) return;
        clock.Pause();
        sqlite.Rows(RowsPerTurn);
        probe.Burst(1);
        clock.Resume();
    }
};

// The engine's own files, giving the probe its turns.
class ProbedFile : public IsamFile {
public:
    ProbedFile(std::unique_ptr<IsamFile> f, ProbeSite& site) : f_(std::move(f)), site_(site) {}
    int32_t ReadAt(int64_t o, void* b, int32_t n, int32_t& got) override {
        return f_->ReadAt(o, b, n, got);
    }
    int32_t WriteAt(int64_t o, const void* b, int32_t n, int32_t& put) override {
        return f_->WriteAt(o, b, n, put);
    }
    int32_t Flush() override {
        const int32_t e = f_->Flush();
        site_.AfterFlush();
        return e;
    }
    int32_t Truncate(int64_t size) override { return f_->Truncate(size); }
    int32_t Size(int64_t& size) override { return f_->Size(size); }
    int32_t Close() override { return f_->Close(); }

private:
    std::unique_ptr<IsamFile> f_;
    ProbeSite& site_;
};

class ProbedFileSystem : public IsamFileSystem {
public:
    ProbedFileSystem(IsamFileSystem& real, ProbeSite& site) : real_(real), site_(site) {}
    int32_t Open(const std::string& p, bool w, bool x, std::unique_ptr<IsamFile>& f) override {
        int32_t e = real_.Open(p, w, x, f);
        if (e == 0) f = std::make_unique<ProbedFile>(std::move(f), site_);
        return e;
    }
    int32_t Create(const std::string& p, std::unique_ptr<IsamFile>& f) override {
        int32_t e = real_.Create(p, f);
        if (e == 0) f = std::make_unique<ProbedFile>(std::move(f), site_);
        return e;
    }
    int32_t Remove(const std::string& p) override { return real_.Remove(p); }
    bool Exists(const std::string& p) override { return real_.Exists(p); }

private:
    IsamFileSystem& real_;
    ProbeSite& site_;
};

// One side's run: rows per second without the probe's bursts, flushes per
// row, and the disk's mean flush latency during it.
struct Run {
    bool ok = false;
    double rowsPerSecond = 0;
    double files = 0, folders = 0;  // flushes per row
    double latency = 0;             // seconds per flush of the probe
    double Flushes() const { return files + folders; }
    double Floor() const { return Flushes() > 0 && latency > 0 ? 1.0 / (Flushes() * latency) : 0; }
};

// others: flushes made meanwhile that are not the run's (SQLite's).
Run Measured(bool ok, int64_t rows, double seconds, const FlushCounts& from,
             const FlushCounts& others, FlushProbe& probe) {
    Run r;
    r.ok = ok;
    FlushCounts to = FlushesSoFar();
    to.files -= others.files;
    to.folders -= others.folders;
    const double n = double(std::max<int64_t>(rows, 1));
    r.rowsPerSecond = seconds > 0 ? double(rows) / seconds : 0;
    r.files = double(to.files - from.files) / n;
    r.folders = double(to.folders - from.folders) / n;
    r.latency = probe.Take().mean;
    return r;
}

struct ImportPass {
    ImportFileResult result;
    int records = 0;
    double seconds = 0;
    Run run;     // the import's records
    Run sqlite;  // SQLite's rows of the same file, in turns during it
};

// One import of file into the open data set, timed without the probe, and
// SQLite's rows for the file's records in turns during it.
ImportPass RunImport(ProbeSite& site, const std::string& dir, const std::string& file,
                     int64_t records) {
    ImportPass p;
    site.probe.Take();
    const FlushCounts from = FlushesSoFar();
    site.sqlite.Begin(records);
    site.clock.Start();
    p.result = ImportOneFile(nullptr, dir, file, 1, 1);
    p.seconds = site.clock.Stop();
    site.sqlite.Finish();
    p.records = p.result.Counts.Added + p.result.Counts.Modified;
    const SqliteTable::Pass& sql = site.sqlite.pass();
    p.run = Measured(p.result.Outcome == ImportOutcome::Completed, p.records, p.seconds, from,
                     sql.flushes, site.probe);
    p.sqlite.ok = site.sqlite.ok() && sql.rows == records;
    const double rows = double(std::max<int64_t>(sql.rows, 1));
    p.sqlite.rowsPerSecond = sql.seconds > 0 ? double(sql.rows) / sql.seconds : 0;
    p.sqlite.files = double(sql.flushes.files) / rows;
    p.sqlite.folders = double(sql.flushes.folders) / rows;
    p.sqlite.latency = p.run.latency;
    return p;
}

// The import into a new data set, then the same file again over it (every
// record then changed rather than added), SQLite in turns; the files made
// are removed after.
bool Measure(const std::string& dir, const std::string& file, int rowBytes, int64_t records,
             ImportPass& first, ImportPass& again) {
    ProbeSite site;
    if (!site.probe.Open(dir, 1 << 20) || !site.sqlite.Open(dir, rowBytes)) {
        std::fprintf(stderr, "bench_import: no flush probe or SQLite in %s\n", dir.c_str());
        return false;
    }
    ProbedFileSystem probed(IsamFiles(), site);
    IsamFilesScope files(&probed);
    CourseDataInit({});
    // The data set's name as the program keeps it (1252).
    CourseData().Place.DataDir = Utf8ToCp1252(dir);
    if (!CourseData().EngineStarted || !NewDataSet()) {
        std::fprintf(stderr, "bench_import: no data set in %s\n", dir.c_str());
        return false;
    }
    first = RunImport(site, dir, file, records);
    again = RunImport(site, dir, file, records);
    CloseDataSet();
    CourseDataDone();
    site.probe.Close();
    for (RegisterFile f :
         {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr}) {
        const FileBlockNames n = FileBlockFileNames(RegisterName(dir, f));
        fs::remove(n.Dat);
        fs::remove(n.Ix);
        fs::remove(n.Dia);
    }
    return first.run.ok && again.run.ok && first.sqlite.ok && again.sqlite.ok;
}

// The timed pass's rates and latency with the counted pass's flushes.
ImportPass Combined(const ImportPass& timed, const ImportPass& counted) {
    ImportPass p = timed;
    for (auto [to, from] :
         {std::pair{&p.run, &counted.run}, std::pair{&p.sqlite, &counted.sqlite}}) {
        to->files = from->files;
        to->folders = from->folders;
    }
    return p;
}

void Report(const char* what, const Run& r) {
    std::printf("  %-28s %7.0f /s, %.3f flushes each (%.3f of folders)\n", what, r.rowsPerSecond,
                r.Flushes(), r.folders);
    if (r.Floor() > 0)
        std::printf("  %-28s floor %7.0f /s at %.3f ms per flush: %.0f%% of it\n", "", r.Floor(),
                    r.latency * 1e3, 100.0 * r.rowsPerSecond / r.Floor());
}

std::string Code(int i) {
    char s[16];
    std::snprintf(s, sizeof s, "%03d", i);
    return s;
}

// The import file: descriptions, then controls naming them, then courses of
// the controls. Returns the number of lines.
int MakeFile(const std::string& path, int descs, int controls, int courses) {
    std::ofstream out(path, std::ios::binary);
    int lines = 0;
    out << "*RutB24\r\n";
    ++lines;
    for (int d = 0; d < descs; ++d) {
        out << "D" << d << ",beskrivning " << d << "," << (d % 8 + 1) << "\r\n";
        for (int l = 0; l < 27; ++l) {
            for (int m = 0; m < 16; ++m) out << (m ? "," : "") << ((d + l * 16 + m) % 256);
            out << "\r\n";
        }
        lines += 28;
    }
    out << "*Kontroller\r\n";
    ++lines;
    for (int c = 0; c < controls; ++c, ++lines) {
        out << Code(c);
        for (int b = 0; b < 8; ++b) out << ",D" << (c * 8 + b) % std::max(descs, 1);
        out << "," << c * 10 << "," << c * 20 << "\r\n";
    }
    out << "*Banor\r\n";
    ++lines;
    for (int t = 0; t < courses; ++t, ++lines) {
        out << "BANA" << t << "," << 2000 + t << "," << t % 200;
        for (int k = 0; k < 20; ++k) out << "," << Code((t * 7 + k * 13) % std::max(controls, 1));
        out << "\r\n";
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    bool own = false;
    if (argc > 1) {
        dir = argv[1];
    } else {
        std::string tmpl = (fs::temp_directory_path() / "bvbenchXXXXXX").string();
        if (!mkdtemp(tmpl.data())) return 1;
        dir = tmpl;
        own = true;
    }
    const int descs = argc > 2 ? std::atoi(argv[2]) : 300;
    const int controls = argc > 3 ? std::atoi(argv[3]) : 500;
    const int courses = argc > 4 ? std::atoi(argv[4]) : 300;

    const std::string file = "bench_import.txt";
    const int lines = MakeFile(dir + "/" + file, descs, controls, courses);

    // SQLite's rows have the file's mean size per record.
    const int64_t records = descs + controls + courses;
    const int64_t fileBytes = int64_t(fs::file_size(dir + "/" + file));
    const int rowBytes = int(fileBytes / std::max<int64_t>(records, 1));
    // A counting run first, untimed; then the timed run with counting off,
    // so that neither side pays for the count.
    ImportPass countedFirst, countedAgain, timedFirst, timedAgain;
    CountFlushes(true);
    bool ok = Measure(dir, file, rowBytes, records, countedFirst, countedAgain);
    CountFlushes(false);
    ok = ok && Measure(dir, file, rowBytes, records, timedFirst, timedAgain);
    const ImportPass first = Combined(timedFirst, countedFirst);
    const ImportPass again = Combined(timedAgain, countedAgain);

    std::printf("import of %d lines (%d descriptions, %d controls, %d courses) in %s\n", lines,
                descs, controls, courses, dir.c_str());
    std::printf(
        "rates of the timed run; flushes of the counting run; floor = 1/(flushes x "
        "latency)\n");
    std::printf(
        "SQLite: rows of %d bytes (the file's mean per record), each looked up by key "
        "first, one transaction per file\n",
        rowBytes);
    for (const ImportPass* p : {&first, &again}) {
        std::printf("%s: %s, rows %d (%.0f/s), records %d (added %d, modified %d), %.3f s\n",
                    p == &first ? "into a new data set" : "again over it",
                    p->run.ok ? "completed" : "NOT completed", p->result.Counts.Rows,
                    p->result.Counts.Rows / p->seconds, p->records, p->result.Counts.Added,
                    p->result.Counts.Modified, p->seconds);
        Report("the import, records", p->run);
        Report("SQLite, rows", p->sqlite);
        if (p->sqlite.rowsPerSecond > 0)
            std::printf("  records of the import against rows of SQLite: %.3f\n",
                        p->run.rowsPerSecond / p->sqlite.rowsPerSecond);
    }

    if (own)
        fs::remove_all(dir);
    else
        fs::remove(dir + "/" + file);
    return ok ? 0 : 1;
}
