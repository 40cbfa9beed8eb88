// Shows the preview of a register list for looking at: the list of controls
// printed as register -> kontroller prints it, through the print engine, on
// the virtual printer "Förhandsgranskning" of a report setting. The preview
// window stays until it is closed.
//
//   previewshow [LINES [sida-vid-sida]]
#include <QApplication>
#include <QToolButton>
#include <cstdio>
#include <string>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "printing/engine/printercapture.h"
#include "printing/reports/reglistprint.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/reportsetting.h"
#include "printing/settings/settingdefaults.h"
#include "qtprint/qtprinterport.h"
#include "ui/printing/previewform.h"

using namespace bv::ui;

int main(int argc, char** argv) {
    const int lines = argc > 1 ? std::atoi(argv[1]) : 120;
    QApplication app(argc, argv);
    InstallQtPrinterPort(nullptr);
    InstallQtPreviewPort();

    PrinterSetupBlock printer = EmptySetupBlock();
    CaptureDefaultPrinter(printer);
    ReportSetting setting;
    FillReportSettingDefaults(1, printer, setting);
    if (!GetPrinterPort().SelectPrinter(Utf8ToCp1252(QtPrinterPort::PreviewPrinterName), nullptr))
        return 1;
    CapturePrinter(setting.PrinterSetup);
    PrintSettings().Report = setting;

    const std::string title = RegListTitle("banvimaw32", "kontroller");
    EngineListPrinter list(setting.PrinterSetup, "kontroller", nullptr);
    if (!list.Start(title)) {
        std::fprintf(stderr, "previewshow: %s\n", MyMsg().Str().c_str());
        return 1;
    }
    static const char* const boxes[] = {"sten", "stig", "höjd", "myr", "gropar", "kärr"};
    for (int i = 1; i <= lines; ++i)
        list.Line(i, lines,
                  std::to_string(100 + i) + ".  " + Utf8ToCp1252(boxes[i % 6]) + ", norra delen");
    list.Stop();
    if (argc > 2 && std::string(argv[2]) == "sida-vid-sida")
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = w->findChild<QToolButton*>("SideBySide")) b->click();
    return app.exec();
}
