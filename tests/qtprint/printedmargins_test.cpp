// The margins of a report setting as they land on paper: a page printed
// through the engine on the "PDF" printer, rendered, and its ink measured. The
// default report margins (left 500, top 500, right 100 in the default page
// setup's unit) are half an inch, half an inch and a tenth of an inch.
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "foundation/mymsg.h"
#include "pdfink.h"
#include "printing/engine/printengine.h"
#include "printing/engine/printercapture.h"
#include "printing/settings/reportsetting.h"
#include "printing/settings/settingdefaults.h"
#include "qtprint/qtprinterport.h"

using namespace bv::qtprint;

namespace {

constexpr int RenderDpi = 254;  // ten pixels a millimetre
constexpr double PixelsPerMm = RenderDpi / 25.4;
constexpr double A4WidthMm = 210;

// Report setting 1 as a fresh environment makes it from the default printer,
// printing on "PDF" on A4.
ReportSetting DefaultReportOnPdf() {
    PrinterSetupBlock printer = EmptySetupBlock();
    if (!CaptureDefaultPrinter(printer)) qWarning("no default printer: %s", MyMsg().Str().c_str());
    ReportSetting r;
    FillReportSettingDefaults(1, printer, r);
    PrinterSetupBlock& b = r.PrinterSetup;
    std::memset(b.DeviceName, 0, sizeof b.DeviceName);
    std::strcpy(b.DeviceName, "PDF");
    b.DevModeValid = 1;
    b.DevMode.SetDeviceName("PDF");
    b.DevMode.SetPaperSize(9);  // A4
    b.DevMode.SetOrientation(1);
    return r;
}

// A report page: a black square at the origin of the body, the heading, the
// rule across the column and a few lines at column 5.
bool PrintReport(const PrinterSetupBlock& setup) {
    if (!printerinit("marginaler", setup, nullptr)) return false;
    PrGotoXY(0, 0);
    PrStretchBitmap(MonochromeBitmap(8, 8, std::vector<uint8_t>(8, 0xFF)), 6, 6);
    PrGotoXY(0, 0);
    PrHeading("Marginaler");
    PrRule();
    for (int i = 1; i <= 5; ++i) {
        PrReserveLines("Marginaler", 1);
        PrGotoX(5);
        PrWriteLn("rad " + std::to_string(i));
    }
    printerexit(false);
    return true;
}

}  // namespace

class PrintedMarginsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        InstallQtPrinterPort(nullptr);
        ResetMyMsg();
    }
    void cleanup() { RemoveQtPrinterPort(); }

    void defaultPageSetupSaysItsUnit() {
        PrinterSetupBlock b = EmptySetupBlock();
        QVERIFY(CaptureDefaultPrinter(b));
        QCOMPARE(b.PageSetup.Flags() & PsdMarginsPerMilleInch, PsdMarginsPerMilleInch);
    }

    void marginsOnThePrintedPage_data() {
        QTest::addColumn<bool>("perMilleInch");
        QTest::addColumn<double>("leftMm");
        QTest::addColumn<double>("topMm");
        QTest::addColumn<double>("rightMm");
        // The default setting as a user gets it, and the same numbers read
        // as hundredths of a millimetre when the page setup lacks the flag.
        QTest::newRow("default setup") << true << 12.7 << 12.7 << 2.54;
        QTest::newRow("no unit flag") << false << 5.0 << 5.0 << 1.0;
    }
    void marginsOnThePrintedPage() {
        QFETCH(bool, perMilleInch);
        QFETCH(double, leftMm);
        QFETCH(double, topMm);
        QFETCH(double, rightMm);
        ReportSetting r = DefaultReportOnPdf();
        PageSetupBytes& ps = r.PrinterSetup.PageSetup;
        QCOMPARE(ps.MarginLeft(), 500);
        QCOMPARE(ps.MarginTop(), 500);
        QCOMPARE(ps.MarginRight(), 100);
        if (!perMilleInch) ps.SetFlags(ps.Flags() & ~PsdMarginsPerMilleInch);

        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString pdf = tmp.filePath(QStringLiteral("marginaler.pdf"));
        InstalledQtPrinterPort()->CollectInto(pdf);
        QVERIFY(PrintReport(r.PrinterSetup));
        QVERIFY2(InstalledQtPrinterPort()->FinishCollecting(), MyMsg().Str().c_str());

        QImage page = RenderGrey(pdf, 1, RenderDpi);
        QVERIFY2(!page.isNull(), "pdftoppm could not render the page");
        QCOMPARE(page.width(), int(A4WidthMm * PixelsPerMm + 0.5));
        QRect ink = InkBounds(page);
        QVERIFY(!ink.isEmpty());
        // Within a pixel: a tenth of a millimetre.
        auto near = [](double gotPx, double wantMm) {
            return std::abs(gotPx / PixelsPerMm - wantMm) <= 0.1 + 1e-9;
        };
        QVERIFY2(near(ink.left(), leftMm), qPrintable(QString::number(ink.left())));
        QVERIFY2(near(ink.top(), topMm), qPrintable(QString::number(ink.top())));
        const int rightPx = page.width() - 1 - ink.right();
        QVERIFY2(near(rightPx, rightMm), qPrintable(QString::number(rightPx)));
    }
};

QTEST_MAIN(PrintedMarginsTest)
#include "printedmargins_test.moc"
