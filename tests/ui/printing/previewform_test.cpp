// The virtual printer "Förhandsgranskning": a list printed through the engine
// to it opens the preview window with its pages, which turns pages and zooms,
// and prints the same pages to the "PDF" printer as printing there directly.
#include "ui/printing/previewform.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <optional>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "printing/engine/printengine.h"
#include "printing/engine/printercapture.h"
#include "printing/engine/printerchoice.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/reportsetting.h"
#include "printing/settings/settingdefaults.h"
#include "qtprint/qtprinterport.h"
#include "tests/foundation/fixed_clock.h"
#include "tests/qtprint/pdfink.h"
#include "tests/support/pdfoutput.h"
#include "tests/ui/ui_test_support.h"
#include "ui/foundation/qttext.h"
#include "ui/printing/printerchoicedlg.h"
#include "ui/printing/qtprinterdialog.h"

using namespace bv::ui;

namespace {

// Prints numbered lines through the print engine to a PDF printer and to the preview printer, and
// compares what comes out of both. SettingOn builds a report setting for a named printer, and
// PrintList makes that setting current and runs the job. The result is then found either as the
// newest PDF in a temporary folder or as a visible TPreviewForm among the top-level windows. The
// tests share the global printer port, preview port and message, so init puts them in a known
// state before a test and cleanup deletes the preview windows and takes the ports away.
constexpr const char* Title = "Kontrollpunkter";
// Converted to code page 1252 because the port's printer names and the Device field are compared
// with it in that form.
const std::string Preview = Utf8ToCp1252(QtPrinterPort::PreviewPrinterName);

// Report setting 1 of a fresh environment, on the printer named device.
ReportSetting SettingOn(const std::string& device) {
    // The defaults are filled from the default printer first; the named printer's data then
    // replaces the setup part.
    PrinterSetupBlock printer = EmptySetupBlock();
    CaptureDefaultPrinter(printer);
    ReportSetting setting;
    FillReportSettingDefaults(1, printer, setting);
    // CapturePrinter takes no device name, so the selection must come before it. If the device
    // cannot be selected, the setting keeps the default printer's setup. The named printer stays
    // selected on the port afterwards.
    if (GetPrinterPort().SelectPrinter(device, nullptr)) CapturePrinter(setting.PrinterSetup);
    return setting;
}

// A list of lines through the engine, as the register lists print.
bool PrintList(const ReportSetting& setting, int lines) {
    // The setting is made current before the engine starts, while its printer setup is also handed
    // to printerinit directly.
    PrintSettings().Report = setting;
    if (!printerinit(Title, setting.PrinterSetup, nullptr)) return false;
    PrHeading(Title);
    PrRule();
    for (int i = 1; i <= lines; ++i) {
        // Nothing in this loop starts a page, so a long list gets its page breaks from the engine.
        PrReserveLines(Title, 1);
        PrGotoX(5);
        PrWriteLn("kontroll " + std::to_string(i));
    }
    printerexit(false);
    return true;
}

int PdfPages(const QString& file) {
    return PdfPageCount(file.toStdString());
}

// Returns null while no preview is on screen. A window that was closed but still exists is passed
// over by the visibility check.
TPreviewForm* OpenPreview() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TPreviewForm*>(w); f && f->isVisible()) return f;
    return nullptr;
}

}  // namespace

class PreviewFormTest : public QObject {
    Q_OBJECT

    QTemporaryDir pdfDir_;
    QtPreviewPort previewWindows_;
    std::optional<PreviewPortScope> previewScope_;
    // The pages' footers carry the time of their print: a fixed clock lets a
    // job printed directly and one printed from the preview a moment later
    // (the next second, on a busy machine) come out alike.
    FixedClock clock_;
    // Declared after clock_, so it is built after the clock and destroyed before it.
    ClockPortScope clockScope_{&clock_};

    // Bare file names, the most recently changed first; Newest relies on that order.
    QStringList PdfFiles() const {
        return QDir(pdfDir_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    }
    // Needs at least one PDF in the folder, so the callers check the count first.
    QString Newest() const { return QDir(pdfDir_.path()).filePath(PdfFiles().first()); }
    void RemovePdfFiles() {
        for (const QString& f : PdfFiles()) QDir(pdfDir_.path()).remove(f);
    }

private slots:
    void init() {
        InstallQtPrinterPort(nullptr);
        InstalledQtPrinterPort()->SetPdfFolder(pdfDir_.path());
        RemovePdfFiles();
        previewScope_.emplace(&previewWindows_);
        ResetMyMsg();
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) delete qobject_cast<TPreviewForm*>(w);
        previewScope_.reset();
        RemoveQtPrinterPort();
    }

    void previewIsAPrinterOnlyWhereAWindowCanShowIt() {
        auto listed = [] {
            std::vector<std::string> names = GetPrinterPort().InstalledPrinters();
            return std::count(names.begin(), names.end(), Preview);
        };
        QCOMPARE(listed(), 1L);
        QVERIFY(GetPrinterPort().SelectPrinter(Preview, nullptr));
        CurrentPrinterInfo now;
        QVERIFY(GetPrinterPort().CurrentPrinter(now));
        QCOMPARE(now.Device, Preview);
        QCOMPARE(int(now.Mode.Fixed.PrintQuality()), 600);

        previewScope_.reset();
        QCOMPARE(listed(), 0L);
        QVERIFY(!GetPrinterPort().SelectPrinter(Preview, nullptr));
    }

    void jobShowsItsPagesWhichPrintAsDirectly() {
        QVERIFY(PrintList(SettingOn("PDF"), 200));
        QCOMPARE(PdfFiles().size(), qsizetype(1));
        const QString direct = Newest();
        const int pages = PdfPages(direct);
        // Several pages are needed for the page turning below and for the comparison to run across
        // page breaks.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        QVERIFY(!OpenPreview());

        QVERIFY(PrintList(SettingOn(Preview), 200));
        QCOMPARE(PdfFiles().size(), qsizetype(1));  // the preview wrote nothing
        // Runs the event loop until the window is up, since it need not be there when PrintList
        // returns.
        QTRY_VERIFY(OpenPreview());
        TPreviewForm* form = OpenPreview();
        QCOMPARE(form->PageCount(), pages);
        QCOMPARE(form->CurrentPage(), 1);
        auto* count = form->findChild<QLabel*>("PageCount");
        QCOMPARE(count->text(), QString("Sida 1 av %1").arg(pages));

        QTest::mouseClick(form->findChild<QToolButton*>("NextPage"), Qt::LeftButton);
        QCOMPARE(form->CurrentPage(), 2);
        QCOMPARE(count->text(), QString("Sida 2 av %1").arg(pages));
        const double before = form->Zoom();
        QTest::mouseClick(form->findChild<QToolButton*>("ZoomIn"), Qt::LeftButton);
        QVERIFY2(form->Zoom() > before, qPrintable(QString::number(form->Zoom())));

        QThread::msleep(1100);  // the PDF printer names its files by the second
        QVERIFY2(form->PrintTo("PDF"), MyMsg().Str().c_str());
        QCOMPARE(PdfFiles().size(), qsizetype(2));
        const QString again = Newest();
        // Were the names the same, the comparison below would hold a file against itself.
        QVERIFY(again != direct);
        QCOMPARE(PdfPages(again), pages);
        // The same pages, not only as many: every page renders alike.
        for (int page = 1; page <= pages; ++page) {
            const QImage a = RenderGrey(direct, page, 50), b = RenderGrey(again, page, 50);
            // Two null images compare equal, so a failed rendering of both files would otherwise
            // pass as a match.
            QVERIFY(!a.isNull());
            QCOMPARE(b, a);
        }
    }

    void aSettingChoosesThePreviewInThePrinterDialog() {
        InstallQtPrinterDialog();
        ReportSetting setting = SettingOn("PDF");
        bool offered = false;
        WhenDialog<TPrinterChoiceDlg>([&](TPrinterChoiceDlg* dialog) {
            const int at = dialog->cbPrinter->findText(FromCp(Preview));
            offered = at >= 0 && dialog->cbPrinter->currentIndex() != at;
            dialog->cbPrinter->setCurrentIndex(at);
            dialog->rbLandscape->setChecked(true);
            dialog->accept();
        });
        QVERIFY(ChoosePrinter(setting.PrinterSetup, nullptr));
        QVERIFY(offered);
        QCOMPARE(FieldText(setting.PrinterSetup.DeviceName), Preview);
        QCOMPARE(int(setting.PrinterSetup.DevMode.Orientation()), 2);

        GetPrinterPort().SelectPrinter("PDF", nullptr);
        QVERIFY(PrintList(setting, 10));
        QTRY_VERIFY(OpenPreview());
        QCOMPARE(OpenPreview()->PageCount(), 1);
        QVERIFY(PdfFiles().isEmpty());
    }

    // Printed from the main window, the preview stands in front of it with
    // the keyboard's focus, and Escape closes it.
    void previewComesToTheFrontAndEscapeClosesIt() {
        QWidget main;
        main.setObjectName("MainForm");
        main.resize(400, 300);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        QVERIFY(PrintList(SettingOn(Preview), 10));
        QTRY_VERIFY(OpenPreview());
        TPreviewForm* form = OpenPreview();
        QCOMPARE(form->parentWidget(), &main);
        QVERIFY(form->isWindow());
        // Not only active as the main window's child: the focus window itself.
        QTRY_COMPARE(QApplication::activeWindow(), form);

        QPointer<TPreviewForm> alive(form);
        QTest::keyClick(form, Qt::Key_Escape);
        QTRY_VERIFY(!alive);  // closed and, as the window is made to, deleted
        QVERIFY(main.isVisible());
    }

    void savedPdfHoldsTheSamePages() {
        QVERIFY(PrintList(SettingOn(Preview), 60));
        QTRY_VERIFY(OpenPreview());
        TPreviewForm* form = OpenPreview();
        // The space and the Swedish letter also try the path's way through saving and page
        // counting.
        const QString path = QDir(pdfDir_.path()).filePath(QString::fromUtf8("sparad å.pdf"));
        QVERIFY2(form->SaveAs(path), MyMsg().Str().c_str());
        QCOMPARE(PdfPages(path), form->PageCount());
    }
};

QTEST_MAIN(PreviewFormTest)
#include "previewform_test.moc"
