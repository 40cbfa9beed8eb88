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

// A keyed table in SQLite that takes rows of a fixed size, each its own
// transaction, and keeps its own time and flush counts.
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
            sqlite3_prepare_v2(db_, "INSERT INTO t(k, rec) VALUES(?, ?)", -1, &ins_, nullptr) ==
                SQLITE_OK;
        return ok_;
    }
    ~SqliteTable() {
        sqlite3_finalize(ins_);
        sqlite3_close(db_);
        if (!path_.empty()) unlink(path_.c_str());
    }
    // n more rows; false once a row failed.
    bool Rows(int64_t n) {
        const FlushCounts f0 = FlushesSoFar();
        const auto t0 = Clock::now();
        for (int64_t i = 0; ok_ && i < n; ++i, ++rows_) {
            char key[32];
            std::snprintf(key, sizeof key, "R%08lld",
                          static_cast<long long>((rows_ * 7919) % 100000000));
            sqlite3_bind_text(ins_, 1, key, -1, SQLITE_TRANSIENT);
            sqlite3_bind_blob(ins_, 2, rec_.data(), int(rec_.size()), SQLITE_STATIC);
            ok_ = sqlite3_step(ins_) == SQLITE_DONE;
            sqlite3_reset(ins_);
        }
        seconds_ += bench::Seconds(t0);
        const FlushCounts f1 = FlushesSoFar();
        flushes_.files += f1.files - f0.files;
        flushes_.folders += f1.folders - f0.folders;
        if (!ok_) std::fprintf(stderr, "bench_import: sqlite: %s\n", sqlite3_errmsg(db_));
        return ok_;
    }
    bool ok() const { return ok_; }
    int64_t rows() const { return rows_; }
    double seconds() const { return seconds_; }
    const FlushCounts& flushes() const { return flushes_; }

private:
    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* ins_ = nullptr;
    std::vector<uint8_t> rec_;
    bool ok_ = false;
    int64_t rows_ = 0;
    double seconds_ = 0;
    FlushCounts flushes_;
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

// others: flushes made meanwhile that are not the run's (SQLite's turns).
Run Measured(bool ok, int64_t rows, double seconds, const FlushCounts& from,
             const FlushCounts& others, FlushProbe& probe) {
    Run r;
    r.ok = ok;
    FlushCounts to = FlushesSoFar();
    to.files -= others.files;
    to.folders -= others.folders;
    const double n = double(std::max<int64_t>(rows, 1));
    r.rowsPerSecond = double(rows) / seconds;
    r.files = double(to.files - from.files) / n;
    r.folders = double(to.folders - from.folders) / n;
    r.latency = probe.Take().mean;
    return r;
}

struct ImportPass {
    ImportFileResult result;
    int records = 0;
    double seconds = 0;
    Run run;
};

// One import of file into the open data set, timed without the probe.
ImportPass RunImport(ProbeSite& site, const std::string& dir, const std::string& file) {
    ImportPass p;
    site.probe.Take();
    const FlushCounts from = FlushesSoFar();
    const FlushCounts sqliteFrom = site.sqlite.flushes();
    site.clock.Start();
    p.result = ImportOneFile(nullptr, dir, file, 1, 1);
    p.seconds = site.clock.Stop();
    p.records = p.result.Counts.Added + p.result.Counts.Modified;
    FlushCounts sqlite = site.sqlite.flushes();
    sqlite.files -= sqliteFrom.files;
    sqlite.folders -= sqliteFrom.folders;
    p.run = Measured(p.result.Outcome == ImportOutcome::Completed, p.records, p.seconds, from,
                     sqlite, site.probe);
    return p;
}

void Report(const char* what, const Run& r) {
    std::printf("  %-28s %7.0f /s, %.2f flushes each (%.2f of folders)\n", what, r.rowsPerSecond,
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
    const int64_t fileBytes = int64_t(fs::file_size(dir + "/" + file));
    const int rowBytes = int(fileBytes / std::max(descs + controls + courses, 1));
    ProbeSite site;
    if (!site.probe.Open(dir, 1 << 20) || !site.sqlite.Open(dir, rowBytes)) {
        std::fprintf(stderr, "bench_import: no flush probe or SQLite in %s\n", dir.c_str());
        return 1;
    }
    ProbedFileSystem probed(IsamFiles(), site);
    IsamFilesScope files(&probed);
    CourseDataInit({});
    // The data set's name as the program keeps it (1252).
    CourseData().Place.DataDir = Utf8ToCp1252(dir);
    if (!CourseData().EngineStarted || !NewDataSet()) {
        std::fprintf(stderr, "bench_import: no data set in %s\n", dir.c_str());
        return 1;
    }
    // The import into the new data set, then the same file again over it:
    // every record is then changed rather than added.
    const ImportPass first = RunImport(site, dir, file);
    const ImportPass again = RunImport(site, dir, file);
    CloseDataSet();
    CourseDataDone();

    site.probe.Close();
    Run sqlite;
    sqlite.ok = site.sqlite.ok();
    const double rows = double(std::max<int64_t>(site.sqlite.rows(), 1));
    sqlite.rowsPerSecond = site.sqlite.seconds() > 0 ? rows / site.sqlite.seconds() : 0;
    sqlite.files = double(site.sqlite.flushes().files) / rows;
    sqlite.folders = double(site.sqlite.flushes().folders) / rows;
    sqlite.latency = (first.run.latency + again.run.latency) / 2;

    std::printf("import of %d lines (%d descriptions, %d controls, %d courses) in %s\n", lines,
                descs, controls, courses, dir.c_str());
    for (const ImportPass* p : {&first, &again}) {
        std::printf("%s: %s, rows %d (%.0f/s), records %d (added %d, modified %d), %.3f s\n",
                    p == &first ? "into a new data set" : "again over it",
                    p->run.ok ? "completed" : "NOT completed", p->result.Counts.Rows,
                    p->result.Counts.Rows / p->seconds, p->records, p->result.Counts.Added,
                    p->result.Counts.Modified, p->seconds);
        Report("the import, records", p->run);
    }
    std::printf(
        "SQLite, in turns during both imports: %lld rows of %d bytes (the file's mean "
        "per record)\n",
        static_cast<long long>(site.sqlite.rows()), rowBytes);
    Report("a transaction a row", sqlite);
    if (sqlite.rowsPerSecond > 0)
        std::printf("records of the import against rows of SQLite: %.2f new, %.2f again\n",
                    first.run.rowsPerSecond / sqlite.rowsPerSecond,
                    again.run.rowsPerSecond / sqlite.rowsPerSecond);

    if (own) {
        fs::remove_all(dir);
    } else {
        fs::remove(dir + "/" + file);
        for (RegisterFile f : {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track,
                               RegisterFile::Kontr}) {
            const FileBlockNames n = FileBlockFileNames(RegisterName(dir, f));
            fs::remove(n.Dat);
            fs::remove(n.Ix);
            fs::remove(n.Dia);
        }
    }
    return first.run.ok && again.run.ok && sqlite.ok ? 0 : 1;
}
