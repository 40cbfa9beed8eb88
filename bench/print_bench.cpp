// The print engine against the same page drawn straight with QPainter, both
// into a PDF file of 600 dpi: a register list of N pages (a heading over a
// rule, lines at column 5, a footer line on every page). Each run is a process
// of its own, so that its peak memory is its own.
//
//   build/bench_print DIR              the table for 10, 50, 100 and 200 pages
//   build/bench_print DIR engine N     one run (what the table starts)
//   build/bench_print DIR straight N
#include <sys/wait.h>
#include <unistd.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/benchprocess.h"
#include "foundation/codepage.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/printercapture.h"
#include "printing/reports/reglistprint.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/fontrecord.h"
#include "printing/settings/settingdefaults.h"
#include "qtprint/qtfont.h"
#include "qtprint/qtprinterport.h"

using namespace bv::qtprint;

namespace {

using Clock = std::chrono::steady_clock;

// Lines the engine puts on a page of the default report setting: measured
// once by a calibration run, and used by both sides.
constexpr int LinesPerPageGuess = 60;

std::string LineText(int i) {
    return "Kontroll " + std::to_string(100 + i) + "   STEN  " + Cp("hörn, södra sidan") + "   " +
           std::to_string(i * 37 % 1000);
}

const PrinterSetupBlock& DefaultSetup() {
    PrintSettingsState& ps = PrintSettings();
    CaptureDefaultPrinter(ps.DefaultPrinter);
    FillReportSettingDefaults(1, ps.DefaultPrinter, ps.Report);
    return ps.Report.PrinterSetup;
}

// The engine's list print of lines lines; the pages it made.
int EnginePrint(const std::string& pdf, int lines) {
    OffscreenPdfPrinting collect(pdf);
    int owner = 0;
    EngineListPrinter printer(DefaultSetup(), "kontroller", &owner);
    if (!printer.Start("banvimaw32: kontroller")) return 0;
    for (int i = 0; i < lines; ++i) printer.Line(i + 1, lines, LineText(i));
    const int pages = PrJob().JobPages;
    printer.Stop();
    return collect.Finish() ? pages : 0;
}

// Where the engine breaks its pages: the lines of the second page.
int EngineLinesPerPage(const std::string& pdf) {
    OffscreenPdfPrinting collect(pdf);
    int owner = 0, second = 0, third = 0;
    EngineListPrinter printer(DefaultSetup(), "kontroller", &owner);
    if (!printer.Start("banvimaw32: kontroller")) return LinesPerPageGuess;
    const int lines = 3 * LinesPerPageGuess;
    for (int i = 0; i < lines && third == 0; ++i) {
        printer.Line(i + 1, lines, LineText(i));
        if (PrJob().JobPages == 2 && second == 0) second = i;
        if (PrJob().JobPages == 3) third = i;
    }
    printer.Stop();
    collect.Finish();
    return third > second && second > 0 ? third - second : LinesPerPageGuess;
}

QString Q(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// The same texts and lines drawn straight: heading and rule on the first
// page, perPage lines a page at column 5, a footer line on every page.
int StraightPrint(const std::string& pdf, int lines, int perPage) {
    QPdfWriter writer(QString::fromStdString(pdf));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(12.7, 12.7, 2.54, 12.7), QPageLayout::Millimeter));
    QPainter p(&writer);
    FontDesc desc;
    ApplyFontRecord(DefaultSetup().MediumFont, desc);
    QFont font = ToQFont(desc);
    p.setFont(font);
    const QFontMetrics m(font, &writer);
    const int column = 5 * m.averageCharWidth(), step = m.lineSpacing();
    const int width = writer.width(), height = writer.height();
    int pages = 1, y = 0;
    auto footer = [&] {
        p.drawLine(0, height - 2 * step, width, height - 2 * step);
        p.drawText(0, height - step, Q("\"kontroller\" forts...  ") + QString::number(pages));
    };
    p.drawText(QRect(0, 0, width, step), Qt::AlignHCenter, Q("banvimaw32: kontroller"));
    y = 2 * step;
    p.drawLine(0, y, width, y);
    for (int i = 0; i < lines; ++i) {
        if (i > 0 && i % perPage == 0) {
            footer();
            writer.newPage();
            ++pages;
            y = step;
        }
        y += step;
        p.drawText(column, y, Q(LineText(i)));
    }
    footer();
    p.end();
    return pages;
}

struct RunResult {
    long long Micros = 0;
    double Seconds() const { return double(Micros) / 1e6; }
    int Pages = 0;
    long PeakKb = 0;
};

int RunOne(const std::string& dir, const std::string& mode, int pages) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_print";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // The engine's own lines on a page after the first, so that both sides
    // make the same pages.
    const int perPage = EngineLinesPerPage(dir + "/calibrate.pdf");
    std::remove((dir + "/calibrate.pdf").c_str());
    const int lines = pages * perPage - perPage / 2;  // the last page half full
    const std::string pdf = dir + "/" + mode + ".pdf";
    const auto t0 = Clock::now();
    const int made =
        mode == "engine" ? EnginePrint(pdf, lines) : StraightPrint(pdf, lines, perPage);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    std::remove(pdf.c_str());
    // Whole microseconds: the toolkit has set the locale, whose decimal comma
    // the parent would not read.
    std::printf("%lld %d %ld\n", static_cast<long long>(seconds * 1e6), made, PeakKilobytes());
    return made > 0 ? 0 : 1;
}

// One run in a process of its own.
bool Spawn(const std::string& self, const std::string& dir, const std::string& mode, int pages,
           RunResult& r) {
    std::string out;
    return RunSelf(self, dir, mode, pages, out) &&
           std::sscanf(out.c_str(), "%lld %d %ld", &r.Micros, &r.Pages, &r.PeakKb) == 3;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "/tmp";
    if (argc > 3) return RunOne(dir, argv[2], std::atoi(argv[3]));
    const std::string self = SelfPath();
    if (self.empty()) return 1;
    std::printf("pages  engine s/page  straight s/page  ratio  engine peak MB  straight peak MB\n");
    for (int pages : {10, 50, 100, 200}) {
        RunResult e, s;
        // The better of two runs of each, taken in turns.
        RunResult best[2];
        for (int round = 0; round < 2; ++round) {
            if (!Spawn(self, dir, "engine", pages, e) || !Spawn(self, dir, "straight", pages, s)) {
                std::fprintf(stderr, "bench_print: a run of %d pages failed\n", pages);
                return 1;
            }
            if (round == 0 || e.Seconds() < best[0].Seconds()) best[0] = e;
            if (round == 0 || s.Seconds() < best[1].Seconds()) best[1] = s;
        }
        const double ep = best[0].Seconds() / best[0].Pages, sp = best[1].Seconds() / best[1].Pages;
        std::printf("%5d  %13.5f  %15.5f  %5.2f  %14.1f  %16.1f   (%d and %d pages)\n", pages, ep,
                    sp, ep / sp, best[0].PeakKb / 1024.0, best[1].PeakKb / 1024.0, best[0].Pages,
                    best[1].Pages);
    }
    return 0;
}
