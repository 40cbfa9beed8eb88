// Prints a list through the print engine and the toolkit's printer device to
// the queue named QUEUE, as the register lists do with report setting 1 of a
// fresh environment whose printer was set to that queue; cups_queue_test.py
// runs it against a private CUPS scheduler whose queue writes PDF files.
//
//   printtoqueue QUEUE LINES
//
// QUEUE must not be the default printer. Prints, one a line, the
// queue's printable-area origin as "origin-mm LEFT TOP" and the status
// message; exit status 0 when the job went to the queue, 1 when not, 2 on bad
// usage.
#include <QGuiApplication>
#include <QPrinter>
#include <cstdio>
#include <string>

#include "foundation/decimal.h"
#include "foundation/mymsg.h"
#include "printing/engine/printengine.h"
#include "printing/engine/printercapture.h"
#include "printing/engine/printerport.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/reportsetting.h"
#include "printing/settings/settingdefaults.h"
#include "qtprint/qtprinterport.h"

using namespace bv::qtprint;

namespace {

constexpr const char* Title = "Kontrollpunkter";

int Fail(const std::string& why) {
    std::fprintf(stderr, "printtoqueue: %s\n", why.c_str());
    return 1;
}

void PrintList(int lines) {
    PrShowStatus(1, Title);
    PrHeading(Title);
    PrRule();
    for (int i = 1; i <= lines; ++i) {
        PrShowCounts(i, lines);
        PrReserveLines(Title, 1);
        PrGotoX(5);
        PrWriteLn("kontroll " + std::to_string(i));
    }
    PrClosingPictures();
    printerexit(false);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[2]) < 1) {
        std::fprintf(stderr, "usage: printtoqueue QUEUE LINES\n");
        return 2;
    }
    const std::string queue = argv[1];
    const int lines = std::atoi(argv[2]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallQtPrinterPort(nullptr);

    // Report setting 1 as a fresh environment makes it from the default
    // printer, then given the queue as the settings dialog's printer choice
    // does; the default printer stays current, so that the job must find
    // the queue by the name in the setting.
    PrinterSetupBlock printer = EmptySetupBlock();
    if (!CaptureDefaultPrinter(printer)) return Fail("no default printer: " + MyMsg().Str());
    const std::string defaultName = FieldText(printer.DeviceName);
    if (defaultName == queue) return Fail("the queue must not be the default printer");
    ReportSetting setting;
    FillReportSettingDefaults(1, printer, setting);
    if (!GetPrinterPort().SelectPrinter(queue, nullptr)) return Fail("no printer " + queue);
    CapturePrinter(setting.PrinterSetup);
    if (FieldText(setting.PrinterSetup.DeviceName) != queue)
        return Fail("the setting names " + FieldText(setting.PrinterSetup.DeviceName));
    GetPrinterPort().SelectPrinter(defaultName, nullptr);
    // The current report setting, whose footer text every page carries.
    PrintSettings().Report = setting;

    // Where the queue's printable area begins on the sheet: the engine's
    // margins are counted from there.
    QPrinter probe(QPrinter::HighResolution);
    InstalledQtPrinterPort()->SelectPrinter(queue, nullptr);
    InstalledQtPrinterPort()->ConfigurePrinter(probe);
    const QMarginsF mm = probe.pageLayout().margins(QPageLayout::Millimeter);
    std::printf("origin-mm %s %s\n", FixedDecimals(mm.left(), 2).c_str(),
                FixedDecimals(mm.top(), 2).c_str());

    if (!printerinit(Title, setting.PrinterSetup, nullptr))
        return Fail("the job did not start: " + MyMsg().Str());
    PrintList(lines);
    std::printf("%s\n", MyMsg().Str().c_str());
    RemoveQtPrinterPort();
    return 0;
}
