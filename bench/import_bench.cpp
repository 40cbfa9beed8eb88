// The import of a large file beside the disk it writes to, in one program: a
// file of many descriptions, controls and courses is imported into a new data
// set, and the flush latency of the same disk is measured in the same run.
// Every register change is made durable by the engine's flushes, so the rate
// those flushes allow (rows per second if flushing were the only cost) is the
// ceiling; the import's rate is reported as its share of that ceiling.
// Not a test: run it by hand,
//   build/bench_import [DIR] [DESCRIPTIONS] [CONTROLS] [COURSES]
// DIR (default: a new folder in the temporary folder) should be on the disk of
// interest; it is left without the files made here.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/mymsg.h"
#include "import/importfile.h"
#include "isam/efiler.h"
#include "isam/fileio.h"
#include "registers/coursedata.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The engine's own files, with their flushes counted.
class CountingFile : public IsamFile {
public:
    CountingFile(std::unique_ptr<IsamFile> f, int64_t& flushes) : f_(std::move(f)), n_(flushes) {}
    int32_t ReadAt(int64_t o, void* b, int32_t n, int32_t& got) override {
        return f_->ReadAt(o, b, n, got);
    }
    int32_t WriteAt(int64_t o, const void* b, int32_t n, int32_t& put) override {
        return f_->WriteAt(o, b, n, put);
    }
    int32_t Flush() override {
        ++n_;
        return f_->Flush();
    }
    int32_t Truncate(int64_t size) override { return f_->Truncate(size); }
    int32_t Size(int64_t& size) override { return f_->Size(size); }
    int32_t Close() override { return f_->Close(); }

private:
    std::unique_ptr<IsamFile> f_;
    int64_t& n_;
};

class CountingFileSystem : public IsamFileSystem {
public:
    explicit CountingFileSystem(IsamFileSystem& real) : real_(real) {}
    int64_t flushes = 0;
    int32_t Open(const std::string& p, bool w, bool x, std::unique_ptr<IsamFile>& f) override {
        int32_t e = real_.Open(p, w, x, f);
        if (e == 0) f = std::make_unique<CountingFile>(std::move(f), flushes);
        return e;
    }
    int32_t Create(const std::string& p, std::unique_ptr<IsamFile>& f) override {
        int32_t e = real_.Create(p, f);
        if (e == 0) f = std::make_unique<CountingFile>(std::move(f), flushes);
        return e;
    }
    int32_t Remove(const std::string& p) override { return real_.Remove(p); }
    bool Exists(const std::string& p) override { return real_.Exists(p); }

private:
    IsamFileSystem& real_;
};

// The median time of a small write made durable, in seconds.
double FlushLatency(const std::string& dir, int rounds) {
    const std::string path = dir + "/flushprobe.bin";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return 0;
    std::vector<double> times;
    char block[512] = {1};
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        if (::pwrite(fd, block, sizeof block, (i % 16) * 512) < 0) break;
        if (::fsync(fd) != 0) break;
        times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    ::close(fd);
    ::unlink(path.c_str());
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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

    const double latency = FlushLatency(dir, 200);

    CountingFileSystem counting(IsamFiles());
    IsamFilesScope files(&counting);
    CourseDataInit({});
    CourseData().Place.DataDir = dir;
    if (!CourseData().EngineStarted || !NewDataSet()) {
        std::fprintf(stderr, "bench_import: no data set in %s\n", dir.c_str());
        return 1;
    }
    const std::string file = "bench_import.txt";
    const int lines = MakeFile(dir + "/" + file, descs, controls, courses);
    counting.flushes = 0;

    auto t0 = Clock::now();
    ImportFileResult r = ImportOneFile(nullptr, dir, file, 1, 1);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const int64_t flushes = counting.flushes;

    CloseDataSet();
    CourseDataDone();

    const int records = r.Counts.Added + r.Counts.Modified;
    const double rowsPerSecond = r.Counts.Rows / seconds;
    const double flushesPerRow = double(flushes) / std::max(r.Counts.Rows, 1);
    // The rate at which the flushes alone would let the rows through.
    const double allowed = flushes > 0 && latency > 0 ? 1.0 / (flushesPerRow * latency) : 0;
    std::printf("import of %d lines (%d descriptions, %d controls, %d courses) in %s\n", lines,
                descs, controls, courses, dir.c_str());
    std::printf("  outcome %s, rows %d, records %d (added %d, modified %d)\n",
                r.Outcome == ImportOutcome::Completed ? "completed" : "NOT completed",
                r.Counts.Rows, records, r.Counts.Added, r.Counts.Modified);
    std::printf("  time %.3f s: %.0f rows/s, %.0f records/s\n", seconds, rowsPerSecond,
                records / seconds);
    std::printf("  flushes %lld: %.2f per row, %.2f per record\n", static_cast<long long>(flushes),
                flushesPerRow, double(flushes) / std::max(records, 1));
    std::printf("  flush latency of this disk (median of 200 fsyncs): %.3f ms\n", latency * 1e3);
    if (allowed > 0)
        std::printf("  rate the flushes allow: %.0f rows/s; the import reaches %.0f%% of it\n",
                    allowed, 100.0 * rowsPerSecond / allowed);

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
    return r.Outcome == ImportOutcome::Completed ? 0 : 1;
}
