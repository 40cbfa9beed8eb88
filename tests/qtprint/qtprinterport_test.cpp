// The printer port of the program on this machine's printers: "PDF" is always
// there, and a printer captured into a block is made current again from it.
#include "qtprint/qtprinterport.h"

#include <QPrinter>
#include <QtTest>
#include <algorithm>

#include "foundation/mymsg.h"
#include "printing/engine/printercapture.h"

using namespace bv::qtprint;

// The port is one global object reached through GetPrinterPort(), and its current printer and
// device mode carry over from call to call. Each slot therefore selects or captures a printer
// itself before it checks anything.
class QtPrinterPortTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before each slot and cleanup after it. The message is emptied here because
    // a slot below expects it to be still empty after a successful restore.
    void init() {
        InstallQtPrinterPort(nullptr);
        ResetMyMsg();
    }
    void cleanup() { RemoveQtPrinterPort(); }

    void listHoldsThePdfPrinterOnce() {
        std::vector<std::string> names = GetPrinterPort().InstalledPrinters();
        // QCOMPARE wants both sides of one type; std::count returns a signed difference type,
        // which is long here, hence 1L.
        QCOMPARE(std::count(names.begin(), names.end(), std::string("PDF")), 1L);
    }

    // Captures a landscape "PDF" into a block, moves the port away from that state, and restores
    // it from the block.
    void pdfIsCapturedAndRestoredWithItsDeviceMode() {
        DeviceMode landscape;
        landscape.Fixed.SetOrientation(2);
        landscape.Fixed.SetPaperSize(40);
        landscape.Fixed.SetPrintQuality(600);
        landscape.Fixed.SetYResolution(600);
        QVERIFY(GetPrinterPort().SelectPrinter("PDF", &landscape));

        PrinterSetupBlock block = EmptySetupBlock();
        CapturePrinter(block);
        QCOMPARE(block.DevModeValid, uint8_t(1));
        QCOMPARE(FieldText(block.DeviceName), std::string("PDF"));
        // The name is held twice, in the block and inside its device mode, and the two must agree.
        QCOMPARE(block.DevMode.DeviceName(), std::string("PDF"));
        QCOMPARE(int(block.DevMode.Orientation()), 2);
        QCOMPARE(int(block.DevMode.PaperSize()), 40);
        // Zero means that no driver-private bytes follow the fixed part of the mode.
        QCOMPARE(int(block.DevMode.DriverExtra()), 0);

        // Selecting without a mode brings orientation back to 1. Without this step the restore
        // could do nothing and the checks for 2 and 40 would still pass.
        QVERIFY(GetPrinterPort().SelectPrinter("PDF", nullptr));
        CurrentPrinterInfo now;
        QVERIFY(GetPrinterPort().CurrentPrinter(now));
        QCOMPARE(int(now.Mode.Fixed.Orientation()), 1);

        QVERIFY(RestorePrinter(block));
        QVERIFY(GetPrinterPort().CurrentPrinter(now));
        QCOMPARE(now.Device, std::string("PDF"));
        QCOMPARE(int(now.Mode.Fixed.Orientation()), 2);
        QCOMPARE(int(now.Mode.Fixed.PaperSize()), 40);
        QCOMPARE(MyMsg().Str(), std::string());
    }

    void pdfHasItsOwnDefaults() {
        QVERIFY(GetPrinterPort().SelectPrinter("pdf", nullptr));  // names ignore case
        CurrentPrinterInfo now;
        QVERIFY(GetPrinterPort().CurrentPrinter(now));
        QCOMPARE(now.Device, std::string("PDF"));
        QCOMPARE(int(now.Mode.Fixed.PrintQuality()), 600);
        QCOMPARE(int(now.Mode.Fixed.YResolution()), 600);
        QCOMPARE(int(now.Mode.Fixed.PaperSize()), 9);  // A4
        QCOMPARE(int(now.Mode.Fixed.Orientation()), 1);
    }

    // Which printer is the default depends on the machine, so the checks compare the captured
    // parts with each other and with the installed list, not with a fixed name.
    void defaultPrinterComesWithPageSetupAndDeviceNames() {
        PrinterSetupBlock block = EmptySetupBlock();
        QVERIFY(CaptureDefaultPrinter(block));
        QCOMPARE(block.DevModeValid, uint8_t(1));
        QVERIFY(!FieldText(block.DeviceName).empty());
        // The device mode keeps at most 31 characters of the name: one of 40 is compared by its
        // first 31.
        QCOMPARE(block.DevMode.DeviceName(), FieldText(block.DeviceName).substr(0, 31));
        QCOMPARE(block.PageSetup.Flags() & PsdMarginsPerMilleInch, PsdMarginsPerMilleInch);
        std::string driver, device, port;
        QVERIFY(SplitDevNames(block.DevNames, sizeof block.DevNames, driver, device, port));
        QCOMPARE(device, FieldText(block.DeviceName));
        std::vector<std::string> names = GetPrinterPort().InstalledPrinters();
        QVERIFY(std::find(names.begin(), names.end(), device) != names.end());
    }

    void toolkitPrinterFollowsTheDeviceModeAndBack() {
        DeviceMode m;
        m.Fixed.SetOrientation(2);
        m.Fixed.SetPaperSize(40);  // fanfold 8.5 x 12 in
        QVERIFY(GetPrinterPort().SelectPrinter("PDF", &m));
        // The cast holds only while the installed port is the one init put there.
        auto& port = static_cast<QtPrinterPort&>(GetPrinterPort());
        QPrinter printer(QPrinter::HighResolution);
        port.ConfigurePrinter(printer);
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        // The mode above sets no resolution; 600 is the PDF default that pdfHasItsOwnDefaults also
        // finds.
        QCOMPARE(printer.resolution(), 600);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::FanFoldGerman);

        // Both values are changed on the toolkit's side, so TakeFromPrinter has to turn 2 into 1
        // and 40 into 8.
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageSize(QPageSize(QPageSize::A3));
        QVERIFY(port.TakeFromPrinter(printer));
        QCOMPARE(int(port.CurrentMode().Fixed.Orientation()), 1);
        QCOMPARE(int(port.CurrentMode().Fixed.PaperSize()), 8);  // A3
        QVERIFY(port.CurrentIsPdf());
    }

    void unknownPrinterIsNotSelected() {
        // "PDF" is made current first, so that the refused selection has a known printer to leave
        // in place.
        QVERIFY(GetPrinterPort().SelectPrinter("PDF", nullptr));
        QVERIFY(!GetPrinterPort().SelectPrinter("ingen sådan skrivare", nullptr));
        CurrentPrinterInfo now;
        QVERIFY(GetPrinterPort().CurrentPrinter(now));
        QCOMPARE(now.Device, std::string("PDF"));
    }
};

// QTEST_MAIN supplies main with an application object; the moc file is included below because the
// Q_OBJECT class stands in a source file.
QTEST_MAIN(QtPrinterPortTest)
#include "qtprinterport_test.moc"
