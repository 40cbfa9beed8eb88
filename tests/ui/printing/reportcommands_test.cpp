// The report commands of the rapporter and visningar menus through the real
// pick window: the control report into a PDF file on the "PDF" printer, a
// cancelled pick that prints nothing, and the course image of a picked course.
// (The image window's own preparation leaves its status message last.)
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "isam/efiler.h"
#include "printing/reports/controlreport.h"
#include "printing/reports/reportframe.h"
#include "printing/settings/currentsettings.h"
#include "qtprint/qtprinterport.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "tests/support/pdfoutput.h"
#include "tests/support/pdfsetup.h"
#include "tests/ui/ui_test_support.h"
#include "ui/foundation/qtfoundationports.h"
#include "ui/printing/banimgform.h"
#include "ui/printing/showcourseimage.h"
#include "ui/printing/trapportdlg.h"
#include "ui/registers/epickform.h"

using namespace bv::ui;

namespace {

// Chooses the lines texts in the pick window and confirms, or cancels.
void PickLines(const QStringList& texts, bool ok = true) {
    // Register this before the command that opens the window, since the command itself brings the
    // window up. The lambda runs after PickLines has returned, so it captures texts and ok by
    // value.
    WhenModal([texts, ok](QWidget* m) {
        auto* pick = qobject_cast<TEPickForm*>(m);
        QVERIFY(pick);
        pick->EPickListBox->clearSelection();
        // A line is chosen only when its whole text equals one of texts; a text without such a
        // line is passed over silently.
        for (int i = 0; i < pick->EPickListBox->count(); ++i)
            if (texts.contains(pick->EPickListBox->item(i)->text()))
                pick->EPickListBox->item(i)->setSelected(true);
        QTest::mouseClick(ok ? pick->okBtn : pick->cancelBtn, Qt::LeftButton);
    });
}

}  // namespace

// The cases share one PDF folder that is not emptied between them, and Qt Test runs slots in
// declaration order. The cancelled pick must stay ahead of the control report: it expects no file,
// and the report then expects exactly one.
class ReportCommandsTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    QString pdfDir;

    QStringList Pdfs() const { return QDir(pdfDir).entryList({"*.pdf"}, QDir::Files); }

    // The pick window, installed for the test case.
    std::unique_ptr<PickWindowScope> pickWindow;

private slots:
    void initTestCase() {
        QVERIFY(tmp.isValid());
        pdfDir = tmp.path() + "/pdf";
        QDir().mkpath(pdfDir);
        InstallQtFoundationPorts();
        InstallQtPrinterPort(DocumentsFolder);
        InstalledQtPrinterPort()->SetPdfFolder(pdfDir);
        InstallQtTrapportPort();
        // Ends an earlier scope before the new one is made. Assignment alone would build the new
        // scope first and destroy the old one after it.
        pickWindow.reset();
        pickWindow = InstallQtPickWindow();
        PrintSettings().Report.PrinterSetup = PdfSetupBlock();
        ResetIsam();
        ResetCourseData();
        CourseDataInit({});
        QVERIFY(CourseData().EngineStarted);
        const std::string dir = (tmp.path() + "/data").toStdString();
        std::filesystem::create_directories(dir);
        CourseData().Place.DataDir = dir;
        // The register files are created empty in the temporary folder, each with the record
        // length and keys of its own layout, and must exist before OpenDataSet.
        for (RegisterFile f : {RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr}) {
            CreateFileBlock(allStrng(RegisterName(dir, f)), LayoutOf(f).RecLen, 1, KeyTableOf(f));
            QVERIFY(IsamSuccess());
        }
        QVERIFY(OpenDataSet());
        int32_t n = 0;
        for (const char* c : {"31", "32", "33", "34"}) {
            // The record buffer is shared by all rounds, so it is cleared to keep one control's
            // fields out of the next.
            ClearRec(CourseData().Kontr);
            CourseData().Kontr.KodNr = c;
            CourseData().Kontr.R[1] = c;  // the code in box B, as the reference data has it
            QVERIFY(AddRecSelect(Register::Kontr, true, n));
        }
        ClearRec(CourseData().Track);
        CourseData().Track.Bana = "A";
        CourseData().Track.Antal = 1;
        CourseData().Track.KodNr[0] = "33";
        QVERIFY(AddRecSelect(Register::Track, true, n));
        CourseData().Base.SheetScale = 12;
    }
    // Runs before the members are destroyed, so the data set is closed by the time tmp deletes its
    // folder.
    void cleanupTestCase() {
        CloseDataSet();
        CourseDataDone();
        ResetIsam();
        RemoveQtFoundationPorts();
    }

    void aCancelledPickPrintsNothing() {
        QWidget owner;
        // A line is selected before cancelling, so the missing file comes from the cancel and not
        // from an empty choice.
        PickLines({"31"}, false);
        ControlReport(&owner);
        QVERIFY(Pdfs().isEmpty());
    }

    void theControlReportOfTwoPickedControlsIsOneFile() {
        QWidget owner;
        PickLines({"32", "34"});
        ControlReport(&owner);
        const QStringList files = Pdfs();
        QCOMPARE(files.size(), qsizetype(1));
        const QString text =
            QString::fromStdString(PdfText(QDir(pdfDir).filePath(files[0]).toStdString()));
        QVERIFY2(text.contains("Kontrollpunkter. (48x72). Skala 1.20"), qPrintable(text));
        // Two controls picked out of the four added in initTestCase; the pattern accepts any
        // number of blanks between the columns.
        QVERIFY2(text.contains(QRegularExpression("Antal utskrivna kontrollpunkter +2 \\[ +4\\]")),
                 qPrintable(text));
        // Rows are numbered among the picked controls, not by place in the register: 32 is second
        // there but prints as 1, and 34 is fourth but prints as 2. The word boundaries keep 11 or
        // 320 from matching.
        QVERIFY(text.contains(QRegularExpression("\\b1 +32\\b")));
        QVERIFY(text.contains(QRegularExpression("\\b2 +34\\b")));
    }

    void theCourseImageShowsThePickedCourse() {
        QWidget owner;
        bool shown = false;
        WhenModal([&](QWidget* m) {
            auto* pick = qobject_cast<TEPickForm*>(m);
            QVERIFY(pick);
            QCOMPARE(pick->windowTitle(), QString::fromUtf8(CourseImagePickCaption));
            pick->EPickListBox->item(0)->setSelected(true);
            // The image window next, then its save dialog: cancel both.
            WhenModal([&](QWidget* img) {
                auto* form = qobject_cast<TbanImgForm*>(img);
                QVERIFY(form);
                // Read while the image window is still open; shown stays false if that window
                // never appears, which fails the case.
                shown = !form->Picture().isNull() && form->windowTitle().contains("A");
                // Queued before the reject below, which brings up the save dialog. The slot is
                // called by name because save is only known as a QWidget.
                WhenModal([](QWidget* save) { QMetaObject::invokeMethod(save, "reject"); });
                form->reject();
            });
            // Clicked last, when the handler for the image window is already waiting.
            QTest::mouseClick(pick->okBtn, Qt::LeftButton);
        });
        ShowCourseImage(&owner);
        QVERIFY(shown);
    }
};

QTEST_MAIN(ReportCommandsTest)
#include "reportcommands_test.moc"
