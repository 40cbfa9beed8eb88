// The print job's progress dialog on the toolkit: its controls, the texts the
// job gives it, Cancel heard through the event pump, the owner disabled for
// the job's length; and a job printed through the engine to the "PDF"
// printer with its closing pictures.
#include "ui/printing/trapportdlg.h"

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "foundation/numtext.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/printengine.h"
#include "printing/settings/currentsettings.h"
#include "qtprint/qtpicturereader.h"
#include "qtprint/qtprinterport.h"
#include "tests/support/pdfoutput.h"
#include "tests/support/pdfsetup.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/qteventpump.h"

using namespace bv::ui;

namespace {

// Pages of the list print as the engine's arithmetic has them: page 1 holds
// the heading (a line of B and one of N) and the rule (descent of S), every
// later page the header (two lines of S) and the rule; a line of N fits
// while PageH - 1 > used + line + footer.
int PredictedPages(int entries) {
    const PrintJobState& j = PrJob();
    int lineN = PrLineHeight();
    PrPushFont('B');
    int lineB = PrLineHeight();
    PrPopFont();
    int lineS = PrSmallLineHeight(), descentS = j.MetricsS.Descent;
    auto perPage = [&](long double used) {
        int n = 0;
        while (j.PageH - 1 > used + lineN + 3 * lineS) used += lineN, ++n;
        return n;
    };
    int first = perPage(lineB + lineN + descentS);
    int later = perPage(2 * lineS + descentS);
    if (entries <= first) return 1;
    return 1 + (entries - first + later - 1) / later;
}

}  // namespace

class TrapportDlgTest : public QObject {
    Q_OBJECT
    QtEventPump pump;
    QtTrapportPort dialogs;
    // Installed for each test.
    std::optional<EventPumpPortScope> pumpScope;
    std::optional<TrapportPortScope> dialogScope;

private slots:
    void init() {
        pumpScope.emplace(&pump);
        dialogScope.emplace(&dialogs);
        ResetPrintJob();
        ResetPrintSettings();
    }
    void cleanup() {
        ResetPrintJob();
        dialogScope.reset();
        pumpScope.reset();
        RemoveQtPrinterPort();
    }

    void showsTheJobsTextsInItsNamedControls() {
        QWidget owner;
        owner.show();
        std::unique_ptr<TrapportWindow> w = dialogs.MakeTrapport(&owner);
        auto* d = qobject_cast<TrapportDlg*>(static_cast<QWidget*>(w->Handle()));
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("rapport"));
        QVERIFY(d->isVisible());
        w->SetText(TrapportText::SkrivarDevice, "PDF,,");
        w->SetText(TrapportText::AntalItem, NumText(7, 5));
        w->SetText(TrapportText::AntalTotal, "[   12]");
        w->SetText(TrapportText::RapportSidor, "  3");
        w->SetText(TrapportText::Status5, "PrBildres0");
        w->SetProgress(58);
        auto bar = [d](const char* name) { return d->findChild<TPanelBar*>(name); };
        QCOMPARE(bar("sbSkrivarDevice")->panelText(0), QString("PDF,,"));
        QCOMPARE(bar("sbAntal")->panelText(0), QString("  antal:"));
        QCOMPARE(bar("sbAntal")->panelText(1), QString("    7"));
        QCOMPARE(bar("sbAntal")->panelText(2), QString("[   12]"));
        QCOMPARE(bar("sbRapportSidor")->panelText(0), QString("  sida:"));
        QCOMPARE(bar("sbRapportSidor")->panelText(1), QString("  3"));
        QCOMPARE(bar("StatusBar5")->panelText(0), QString("PrBildres0"));
        QCOMPARE(d->findChild<QProgressBar*>("ProgressBar1")->value(), 58);
        QCOMPARE(d->findChild<QProgressBar*>("ProgressBar2")->value(), 0);
        // Closing the window does not stop the job; Cancel does.
        d->close();
        QVERIFY(d->isVisible());
        QVERIFY(!w->CancelPressed());
    }

    void cancelIsHeardThroughTheEventPumpAndStopsTheJob() {
        InstallQtPrinterPort(nullptr);
        QTemporaryDir tmp;
        InstalledQtPrinterPort()->SetPdfFolder(tmp.path());
        QWidget owner;
        owner.show();
        QVERIFY(printerinit("Avbryt", PdfSetupBlock(), &owner));
        QVERIFY(!owner.isEnabled());
        auto* d = QApplication::topLevelWidgets().isEmpty() ? nullptr : [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<TrapportDlg*>(w)) return t;
            return static_cast<TrapportDlg*>(nullptr);
        }();
        QVERIFY(d);
        PrWriteLn("rad 1");
        QVERIFY(!PrAborted());
        QTest::mouseClick(d->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
        PrShowCounts(2, 10);  // the pump hears it
        QVERIFY(PrAborted());
        PrWriteLn("rad 2");
        printerexit(false);
        QVERIFY(owner.isEnabled());
        // The aborted document leaves no file.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files).size(), qsizetype(0));
    }

    void aListOf300ControlsPrintsToThePdfPrinterOnThePredictedPages() {
        InstallQtPrinterPort(nullptr);
        InstallQtPictureReader();
        QTemporaryDir tmp;
        InstalledQtPrinterPort()->SetPdfFolder(tmp.path());
        ReportSetting& s = PrintSettings().Report;
        s.FooterText = "#banvima.example# #info@banvima.example#";
        for (int i : {0, 1, 2, 4}) {
            s.Pictures[i].Active = 1;
            s.Pictures[i].Divisor = i == 0 ? 6 : 5;
        }
        const int entries = 300;
        QVERIFY(printerinit("Banvima: Kontroller", PdfSetupBlock(), nullptr));
        int predicted = PredictedPages(entries);
        PrShowStatus(1, "Kontroller");
        PrHeading("Kontroller");
        PrRule();
        for (int i = 1; i <= entries; ++i) {
            PrShowCounts(i, entries);
            PrReserveLines("Kontrollpunkter", 1);
            PrGotoX(5);
            PrWriteLn(NumText(30 + i, 3) + "  kontroll nummer " + NumText(i, 3));
        }
        PrClosingPictures();
        printerexit(false);
        QStringList files = QDir(tmp.path()).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(files.size(), qsizetype(1));
        QString pdf = tmp.filePath(files[0]);
        // Kept for a person to look at when asked for.
        QByteArray keep = qgetenv("BV_PRINT_OUT");
        if (!keep.isEmpty()) QFile::copy(pdf, QString::fromLocal8Bit(keep));
        QCOMPARE(PdfPageCount(pdf.toStdString()), predicted);
        QString text = QString::fromStdString(PdfText(pdf.toStdString()));
        QStringList pages = text.split(QChar('\f'));
        QVERIFY(pages.size() >= predicted);
        for (int p = 0; p < predicted; ++p) {
            QVERIFY2(pages[p].contains("#banvima.example#"), qPrintable(QString::number(p + 1)));
            if (p > 0)
                // The text reader gives the header's padding blanks as one.
                QVERIFY(pages[p].contains(QRegularExpression(
                    QString("forts\\.\\. \"Kontrollpunkter\" sida: +%1\\b").arg(p + 1))));
            if (p + 1 < predicted) QVERIFY(pages[p].contains("\"Kontrollpunkter\" forts..."));
        }
        QVERIFY(pages[0].contains("Kontroller"));
        QVERIFY(pages[predicted - 1].contains("kontroll nummer 300"));
    }
};

QTEST_MAIN(TrapportDlgTest)
#include "trapportdlg_test.moc"
