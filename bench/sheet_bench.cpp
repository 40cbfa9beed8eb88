// Control description sheets of N courses of 35 controls printed through the
// engine (the course report, several sheets side by side) into a PDF of 600
// dpi, beside the same boxes, pictures and texts drawn straight with QPainter
// into another: per course a header row, 35 rows of eight boxes (box B wider)
// with the description pictures of boxes C to H and the code in box B, and a
// closing row, the pictures as the same monochrome images and the texts in
// the same two fonts (the header bold). Each run is a process of its own, so
// that its peak memory is its own; the PDF's size is shown per page. Each
// side runs RUNS times, the side going first alternating, and the table
// gives the minimum, median and maximum time a page.
//
//   build/bench_sheets DIR [RUNS]         the table for 50, 100 and 200 courses
//   build/bench_sheets DIR engine N       one run (what the table starts)
//   build/bench_sheets DIR straight N
#include <sys/wait.h>
#include <unistd.h>

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/benchprocess.h"
#include "bench/spread.h"
#include "foundation/codepage.h"
#include "printing/engine/printercapture.h"
#include "printing/reports/coursereport.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/settingdefaults.h"
#include "printing/sheets/boxpicture.h"
#include "qtprint/qtprinterdevice.h"
#include "qtprint/qtprinterport.h"
#include "registers/coursedata.h"
#include "registers/epick.h"
#include "registers/pickbyname.h"
#include "registers/registerops.h"

using namespace bv::qtprint;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
// The engine's course reaches 35 with S1, 33 codes and M1, which is why MakeDataSet writes
// Controls - 2 codes between the two. StraightPrint draws 35 rows of boxes from the same constant.
constexpr int Controls = 35;
constexpr int CodeCount = 400;
// Search words of the built-in set used in boxes C to H, in turn.
const char* const Words[] = {"1.1", "1.3",  "2.1",    "2.3",  "3.1",  "5.2",
                             "8.1", "10.1", "11.1NW", "12.4", "1.12", "2.6"};

// The index wraps, so callers may pass any non-negative number: 399 gives "499" and 400 gives
// "100" again. Every code has three digits.
std::string Code(int i) {
    return std::to_string(100 + i % CodeCount);
}

// The data set in dir/data: the built-in descriptions, CodeCount controls and
// courses of 35 controls each, imported by the companion.
bool MakeDataSet(const std::string& dir, int courses) {
    const std::string data = dir + "/data", text = dir + "/bench.txt";
    fs::create_directories(data);
    std::ofstream out(text, std::ios::binary);
    out << "*Kontroller\r\n";
    for (int c = 0; c < CodeCount; ++c) {
        out << Code(c) << ",," << Code(c);
        // Six words starting at c, wrapping at the 12 entries of Words: c = 10 gives 1.12, 2.6,
        // 1.1, 1.3, 2.1, 2.3. StraightPrint repeats this formula to find the pictures of a code,
        // so the two must change together.
        for (int k = 0; k < 6; ++k) out << "," << Words[(c + k) % 12];
        out << "\r\n";
    }
    out << "*Banor\r\n";
    for (int n = 0; n < courses; ++n) {
        out << "B" << n << "," << 3000 + n << ",40,S1";
        // Course 0 runs 100, 113, 126 and so on; each further course starts 7 codes later, and
        // Code wraps the index into the codes written above.
        for (int i = 0; i < Controls - 2; ++i) out << "," << Code(n * 7 + i * 13);
        out << ",M1\r\n";
    }
    out << "*Kontroller\r\nS1,START\r\nM1\r\n";
    // Closed before the companion starts, since buffered text would otherwise be missing from the
    // file it imports.
    out.close();
    const std::string banvima = BV_BANVIMA;
    const std::string symbols = std::string(BV_SOURCE_DIR) + "/data/descriptions/iof-symbols.txt";
    // The import runs only if the new data set was made, and the shell's status is zero only if
    // both commands succeed.
    const std::string cmd = "'" + banvima + "' new --data '" + data + "' >/dev/null && '" +
                            banvima + "' import --data '" + data + "' --log '" + dir +
                            "/log.pdf' '" + symbols + "' '" + text + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Gives 0 when pdfinfo cannot be run or prints no page count; Spawn then rejects the run.
int PdfPages(const std::string& pdf) {
    const std::string cmd = "pdfinfo '" + pdf + "' 2>/dev/null | awk '/^Pages:/ {print $2}'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return 0;
    int pages = 0;
    if (std::fscanf(p, "%d", &pages) != 1) pages = 0;
    pclose(p);
    return pages;
}

// The place of the data is set between CourseDataInit and OpenDataSet, in the code page of the
// engine rather than in UTF-8.
bool OpenData(const std::string& dir) {
    CourseDataInit({});
    CourseData().Place.DataDir = Utf8ToCp1252(dir + "/data");
    CourseData().Place.ReadOnly = true;
    return OpenDataSet() && CourseRegistersOpen();
}

// Takes no course count, unlike StraightPrint: it prints what PickAll picks in the open data set.
bool EnginePrint(const std::string& pdf) {
    PrintSettingsState& ps = PrintSettings();
    CaptureDefaultPrinter(ps.DefaultPrinter);
    FillReportSettingDefaults(1, ps.DefaultPrinter, ps.Report);
    OffscreenPdfPrinting collect(pdf);
    PickWindowScope none(nullptr);
    TBanPick pick(Cp("banor"), true);
    PickAll(pick);
    int owner = 0;
    const bool printed = pick.OkExec() && PrintCourseReport(pick, &owner);
    // Finish stands first so that it is called even when the printing failed.
    return collect.Finish() && printed;
}

// The description picture of a search word, looked up once.
QImage PictureOf(const std::string& word, int k, QHash<QString, QImage>& cache) {
    // k is a single digit here (3 to 8), so the last character of the key is the box and the rest
    // is the word: "1.1" in box 3 gives "1.13", "1.12" in box 3 gives "1.123".
    const QString key = QString::fromStdString(word) + QString::number(k);
    if (auto it = cache.find(key); it != cache.end()) return *it;
    int32_t rc = 0;
    bool exst = false, end = false;
    FixtSelect(Register::Desc, FindRtn, word, rc, exst, end);
    // A word that is not found gives a null image, which is cached too, so the search is not
    // repeated; the caller skips null images.
    const QImage img = exst ? ToQImage(BoxBitmap(CourseData().Rutb24, k, BoxBands)) : QImage();
    cache.insert(key, img);
    return img;
}

bool StraightPrint(const std::string& pdf, int courses) {
    QPdfWriter writer(QString::fromStdString(pdf));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(12.7, 12.7, 2.54, 12.7), QPageLayout::Millimeter));
    QPainter p(&writer);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(60);
    QFont bold = font;
    bold.setBold(true);
    p.setFont(font);
    const int box = 173, wide = 202, rowsPerPage = (writer.height() - box) / box;
    const int sheetWidth = 7 * box + wide + 40, perRow = std::max(1, writer.width() / sheetWidth);
    QHash<QString, QImage> cache;
    int row = 0;
    // A block of perRow sheets side by side; each sheet 37 rows high.
    for (int first = 0; first < courses; first += perRow) {
        const int rows = Controls + 2;
        for (int r = 0; r < rows; ++r, ++row) {
            if (row >= rowsPerPage) {
                writer.newPage();
                row = 0;
            }
            const int y = row * box;
            for (int s = 0; s < perRow && first + s < courses; ++s) {
                const int n = first + s, x0 = s * sheetWidth;
                if (r == 0 || r == rows - 1) {
                    p.drawRect(x0, y, 7 * box + wide, r == 0 ? box : box / 3);
                    if (r == 0) {
                        p.setFont(bold);
                        p.drawText(x0 + 20, y + 110,
                                   "B" + QString::number(n) + "   " + QString::number(3000 + n));
                        p.setFont(font);
                    }
                    continue;
                }
                const int c = n * 7 + (r - 1) * 13;
                int x = x0;
                for (int k = 1; k <= 8; ++k) {
                    const int w = k == 2 ? wide : box;
                    p.drawRect(x, y, w, box);
                    if (k == 1) p.drawText(x + 40, y + 110, QString::number(r));
                    if (k == 2) p.drawText(x + 30, y + 110, QString::fromStdString(Code(c)));
                    if (k >= 3) {
                        const QImage img = PictureOf(Words[(c % CodeCount + k - 3) % 12], k, cache);
                        if (!img.isNull()) p.drawImage(QRect(x, y, w, box), img);
                    }
                    x += w;
                }
            }
        }
    }
    p.end();
    return true;
}

int RunOne(const std::string& dir, const std::string& mode, int courses) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_sheets";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    if (!OpenData(dir)) return 1;
    const std::string pdf = dir + "/" + mode + ".pdf";
    const auto t0 = Clock::now();
    const bool ok = mode == "engine" ? EnginePrint(pdf) : StraightPrint(pdf, courses);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    CloseDataSet();
    CourseDataDone();
    const long bytes = ok ? long(fs::file_size(pdf)) : 0;
    // Whole microseconds: the toolkit has set the locale, whose decimal comma
    // the parent would not read.
    std::printf("%lld %d %ld %ld\n", static_cast<long long>(seconds * 1e6), ok ? PdfPages(pdf) : 0,
                PeakKilobytes(), bytes);
    std::remove(pdf.c_str());
    return ok ? 0 : 1;
}

struct RunResult {
    long long Micros = 0;
    double Seconds() const { return double(Micros) / 1e6; }
    int Pages = 0;
    long PeakKb = 0, Bytes = 0;
};

bool Spawn(const std::string& self, const std::string& dir, const std::string& mode, int n,
           RunResult& r) {
    std::string out;
    return RunSelf(self, dir, mode, n, out) &&
           std::sscanf(out.c_str(), "%lld %d %ld %ld", &r.Micros, &r.Pages, &r.PeakKb, &r.Bytes) ==
               4 &&
           r.Pages > 0;
}

// The runs of one side: seconds a page, and the last run's sizes.
struct Side {
    std::vector<double> perPage;
    RunResult last;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "/tmp/bench_sheets";
    if (argc > 3) return RunOne(dir, argv[2], std::atoi(argv[3]));
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::string self = SelfPath();
    if (self.empty()) return 1;
    std::printf("%d runs of each side; seconds a page min/median/max\n", runs);
    std::printf(
        "courses pages         engine s/page          straight s/page  ratio  engine KB/page  "
        "straight KB/page  engine peak MB  straight peak MB\n");
    for (int courses : {50, 100, 200}) {
        fs::remove_all(dir);
        if (!MakeDataSet(dir, courses)) {
            std::fprintf(stderr, "bench_sheets: no data set of %d courses in %s\n", courses,
                         dir.c_str());
            return 1;
        }
        Side e, s;
        for (int run = 0; run < runs; ++run) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool engine = (turn == 0) == (run % 2 == 0);
                Side& side = engine ? e : s;
                if (!Spawn(self, dir, engine ? "engine" : "straight", courses, side.last)) {
                    std::fprintf(stderr, "bench_sheets: a run of %d courses failed\n", courses);
                    return 1;
                }
                side.perPage.push_back(side.last.Seconds() / side.last.Pages);
            }
        }
        const bench::Spread a = bench::SpreadOf(e.perPage), b = bench::SpreadOf(s.perPage);
        std::printf(
            "%7d %3d/%-3d %.4f %.4f %.4f  %.4f %.4f %.4f  %5.2f  %14.1f  %16.1f  %14.1f  %16.1f\n",
            courses, e.last.Pages, s.last.Pages, a.min, a.median, a.max, b.min, b.median, b.max,
            a.median / b.median, e.last.Bytes / 1024.0 / e.last.Pages,
            s.last.Bytes / 1024.0 / s.last.Pages, e.last.PeakKb / 1024.0, s.last.PeakKb / 1024.0);
    }
    fs::remove_all(dir);
    return 0;
}
