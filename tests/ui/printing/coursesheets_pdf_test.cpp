// The sample event's five courses printed as description sheets through the
// print engine on the "PDF" printer: one file, the pages the arithmetic
// predicts, and every designation and length found in its text.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/decimal.h"
#include "isam/efiler.h"
#include "printing/engine/printengine.h"
#include "printing/settings/currentsettings.h"
#include "printing/sheets/coursesheets.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetlayout.h"
#include "printing/sheets/sheetstate.h"
#include "qtprint/qtpicturereader.h"
#include "qtprint/qtprinterport.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "tests/support/pdfoutput.h"
#include "tests/support/pdfsetup.h"

using namespace bv::app;
using namespace bv::qtprint;

namespace {

// The courses of the register in key order.
std::vector<TrackRec> AllCourses() {
    std::vector<TrackRec> out;
    int32_t rc = 0;
    bool exst = false, end = false;
    FixtSelect(Register::Track, ClearRtn, "", rc, exst, end);
    for (FixtSelect(Register::Track, NextRtn, "", rc, exst, end); !end;
         FixtSelect(Register::Track, NextRtn, "", rc, exst, end))
        if (exst) out.push_back(CourseData().Track);
    return out;
}

}  // namespace

class CourseSheetsPdfTest : public QObject {
    Q_OBJECT
    QTemporaryDir data;

private slots:
    void initTestCase() {
        // The reference data the build made from the committed sample files.
        QDir ref(QStringLiteral(BV_REFDATA_DIR));
        for (const QString& f : ref.entryList(QDir::Files))
            QVERIFY(QFile::copy(ref.filePath(f), QDir(data.path()).filePath(f)));
        ResetIsam();
        ResetCourseData();
        CourseDataInit({});
        CourseData().Place.DataDir = Utf8ToCp1252(data.path().toStdString());
        CourseData().Place.ReadOnly = true;
        QVERIFY(OpenDataSet());
        QVERIFY(CourseRegistersOpen());
        CourseData().Base.SheetScale = 12;
        InstallQtPrinterPort(DocumentsFolder);
        InstallQtPictureReader();
    }
    void cleanupTestCase() {
        RemoveQtPrinterPort();
        CloseDataSet();
        CourseDataDone();
    }

    void theFiveSampleCoursesPrintSideBySideOnOnePage() {
        QTemporaryDir out;
        InstalledQtPrinterPort()->SetPdfFolder(out.path());
        const std::vector<TrackRec> courses = AllCourses();
        QCOMPARE(courses.size(), size_t(5));
        std::vector<KlassRec> classes(courses.size(), CourseData().Klass);
        QVERIFY(printerinit("Banor", PdfSetupBlock(), nullptr));
        SheetInit();
        // A4 at 600 dpi less the margins: a column of 4600, 3 sheets at 12.
        const int n = SheetsPerRow();
        QCOMPARE(n, 3);
        for (size_t i = 0; i < courses.size(); i += size_t(n)) {
            int count = int(std::min(courses.size() - i, size_t(n)));
            PrintCourseSheets(count, courses.data() + i, classes.data() + i);
        }
        SheetDone();
        printerexit(false);
        const QStringList files = QDir(out.path()).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(files.size(), qsizetype(1));
        const QString pdf = out.filePath(files[0]);
        const QByteArray keep = qgetenv("BV_PRINT_OUT");
        if (!keep.isEmpty()) QFile::copy(pdf, QString::fromLocal8Bit(keep));
        // Blocks of 12 and 15 rows of 174 with their count lines and header
        // rows take some 5400 of the page's 6518 above the footer: one page.
        QCOMPARE(PdfPageCount(pdf.toStdString()), 1);
        const QString text = QString::fromStdString(PdfText(pdf.toStdString()));
        for (const TrackRec& c : courses) {
            const QString bana = QString::fromStdString(Cp1252ToUtf8(c.Bana.View()));
            // The text reader gives runs of blanks as one.
            QVERIFY2(text.contains(
                         QRegularExpression(QRegularExpression::escape(bana) + " Antal\\[ +0\\]")),
                     qPrintable(bana));
            QVERIFY2(text.contains(QString::number(c.BanSize[0])), qPrintable(bana));
        }
    }

    // The IOF options on the "PDF" printer: every length in kilometres
    // with one decimal beside its climb, whatever the locale says of
    // decimals. BV_SHEETS_OUT keeps the file for looking at.
    void theLayoutOptionsPrintKilometresAndClimbs() {
        QTemporaryDir out;
        InstalledQtPrinterPort()->SetPdfFolder(out.path());
        std::vector<TrackRec> courses = AllCourses();
        for (size_t i = 0; i < courses.size(); ++i) courses[i].Rise = int16_t(40 + 10 * i);
        std::vector<KlassRec> classes(courses.size(), CourseData().Klass);
        SetSheetLayout(PrintSettings().Report, {true, true, true});
        QVERIFY(printerinit("Banor", PdfSetupBlock(), nullptr));
        SheetInit();
        const int n = SheetsPerRow();
        for (size_t i = 0; i < courses.size(); i += size_t(n))
            PrintCourseSheets(int(std::min(courses.size() - i, size_t(n))), courses.data() + i,
                              classes.data() + i);
        SheetDone();
        printerexit(false);
        SetSheetLayout(PrintSettings().Report, {});
        const QStringList files = QDir(out.path()).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(files.size(), qsizetype(1));
        const QString pdf = out.filePath(files[0]);
        const QByteArray keep = qgetenv("BV_SHEETS_OUT");
        if (!keep.isEmpty()) QFile::copy(pdf, QString::fromLocal8Bit(keep));
        const QString text = QString::fromStdString(PdfText(pdf.toStdString()));
        for (size_t i = 0; i < courses.size(); ++i) {
            const QString km =
                QString::fromStdString(FixedDecimals(courses[i].BanSize[0] / 1000.0, 1));
            QVERIFY2(text.contains(QRegularExpression(QRegularExpression::escape(km) + " km +" +
                                                      QString::number(40 + 10 * i) + " m")),
                     qPrintable(km));
        }
    }
};

QTEST_MAIN(CourseSheetsPdfTest)
#include "coursesheets_pdf_test.moc"
