// The label register window and the label dialog worked through their
// controls over a real label register, printing to the "PDF" printer; the
// windows are grabbed and the printed sheet kept in shots-etikett/ for
// looking at.
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "../ui_test_support.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "isam/efiler.h"
#include "labels/etikettedit.h"
#include "labels/etikettregister.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/settingdefaults.h"
#include "qtprint/qtpicturereader.h"
#include "qtprint/qtprinterport.h"
#include "tests/support/pdfsetup.h"
#include "ui/foundation/qtfoundationports.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/spinedit.h"
#include "ui/labels/etikettdlg.h"
#include "ui/labels/etikettregform.h"
#include "ui/printing/trapportdlg.h"

using namespace bv::ui;

namespace {

void Shot(QWidget* w, const char* name) {
    SaveShot(w, "shots-etikett", name);
}

// The "PDF" printer with the fonts of a new label setting and no margins.
PrinterSetupBlock PdfLabelBlock() {
    // Starts from the shared PDF setup and replaces only its three fonts and its margins, so all
    // else in the block stays as PdfSetupBlock gives it.
    PrinterSetupBlock b = PdfSetupBlock();
    b.LargeFont = MakeFontRecord("Courier New", 16, 16, FontBold);
    b.MediumFont = MakeFontRecord("Courier New", 12, 12, FontBold);
    b.SmallFont = MakeFontRecord("Courier New", 10, 10, FontBold);
    b.PageSetup.SetMargins(0, 0, 0, 0);
    return b;
}

// "Laser 3x8".
void SetLaser3x8(LabelSetting& s) {
    FillLabelSettingDefaults(1, PdfLabelBlock(), s);
    // Assigned again after the defaults are filled in, so that the label setting ends with exactly
    // this block whatever the filling made of it.
    s.PrinterSetup = PdfLabelBlock();
}

// One string for each row, with an asterisk appended to the selected ones, so that a single
// comparison covers text, order and selection: "Bo Ek*" is a selected Bo Ek.
QStringList Lines(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text() + (list->item(i)->isSelected() ? "*" : "");
    return out;
}

// Runs act on the label dialog when it is up, typing text into it first.
void InDialog(std::function<void(TEtikettDlg*)> act) {
    // Has to be called before the click that opens the dialog, because that click returns only
    // when the dialog has closed. The act must therefore close the dialog itself. It is copied
    // into the callback, but locals it captures by reference must still exist when the dialog
    // comes up.
    WhenModal([act](QWidget* m) {
        auto* d = qobject_cast<TEtikettDlg*>(m);
        QVERIFY(d);
        act(d);
    });
}

}  // namespace

// The tests share one temporary folder: the register's data folder in it is made anew before each
// test, while the PDF folder keeps its files through the whole run. Tests that print therefore
// compare counts from before and after.
class EtikettWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    std::string dir;

    QStringList Pdfs() const { return QDir(tmp.path() + "/pdf").entryList({"*.pdf"}); }
    void KeepNewestPdf(const char* name) {
        // Sorted by time with the newest first, so the first entry is the sheet just printed.
        QStringList pdfs = QDir(tmp.path() + "/pdf").entryList({"*.pdf"}, QDir::Files, QDir::Time);
        QVERIFY(!pdfs.isEmpty());
        QDir().mkpath("shots-etikett");
        // QFile::copy does not overwrite, so a sheet left by an earlier run has to go first.
        QFile::remove(QString("shots-etikett/%1.pdf").arg(name));
        QVERIFY(
            QFile::copy(tmp.path() + "/pdf/" + pdfs[0], QString("shots-etikett/%1.pdf").arg(name)));
    }

private slots:
    void initTestCase() {
        QVERIFY(tmp.isValid());
        InstallQtFoundationPorts();
        // The port must be installed before it can be asked for and given the test's own folder,
        // which keeps the sheets out of the user's documents.
        InstallQtPrinterPort(DocumentsFolder);
        InstalledQtPrinterPort()->SetPdfFolder(tmp.path() + "/pdf");
        QDir().mkpath(tmp.path() + "/pdf");
        InstallQtTrapportPort();
        InstallQtPictureReader();
    }
    void init() {
        ResetIsam();
        ResetEtikettRegister();
        ResetMyMsg();
        QVERIFY(InitBtree({}));
        dir = (tmp.path() + "/data").toStdString();
        // Each test starts on an empty register; labels left by the test before would take keys
        // and upset the row counts.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        QVERIFY(OpenEtikettRegister(dir));
        // The settings are global and a test may change them, as the one without copies does, so
        // they are set again each time.
        SetLaser3x8(PrintSettings().Label);
    }
    void cleanup() {
        // The register goes before the file engine it is stored with.
        CloseEtikettRegister();
        ExitIsam();
        ResetIsam();
    }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }

    void labelsAreAddedRefusedWhenTheirKeyIsTakenAndPrinted() {
        TEEtikettRegForm w(nullptr);
        w.show();
        QCOMPARE(w.windowTitle(), QString("etikettegister"));
        QCOMPARE(w.ERegListBox->count(), 0);

        for (const char* text : {"Anna Berg\nStorgatan 1\n123 45 Åby", "Bo Ek\nTorget 3"}) {
            InDialog([&](TEtikettDlg* d) {
                QCOMPARE(d->windowTitle(), QString("etikett"));
                QCOMPARE(d->Edit1->text(), QString("1"));
                d->etikettMemo->setPlainText(QString::fromUtf8(text));
                Shot(d, "etikettdlg");
                QTest::mouseClick(d->okButton, Qt::LeftButton);
            });
            // The dialog runs inside this click, and the act set up above fills it in and presses
            // OK before the click returns.
            QTest::mouseClick(w.newbtn, Qt::LeftButton);
        }
        // The label added last is the one selected, and the selection of the one before is gone.
        QCOMPARE(Lines(w.ERegListBox), (QStringList{"Anna Berg", "Bo Ek*"}));
        int32_t rc = 0;
        bool exst = false, end = false;
        EtikettFixtSelect(FindRtn, "Anna Berg", rc, exst, end);
        QVERIFY(exst);
        // The memo's line breaks are stored as carriage return plus line feed, with none after the
        // last line.
        QCOMPARE(EtikettRegister().Etikett.Etk.Str(), Cp("Anna Berg\r\nStorgatan 1\r\n123 45 Åby"));

        // A first line another label has: refused, the dialog stays; cancel.
        bool refused = false;
        InDialog([&](TEtikettDlg* d) {
            d->etikettMemo->setPlainText("Anna Berg\nannan adress");
            QTest::mouseClick(d->okButton, Qt::LeftButton);
            // Read while the dialog is still open, since the cancel below closes it. The flag also
            // stays false if no dialog comes up at all.
            refused = d->isVisible() &&
                      d->StatusBar1->currentMessage() == FromCp(Cp(EtikettKeyTakenText));
            QTest::mouseClick(d->cancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(w.newbtn, Qt::LeftButton);
        QVERIFY(refused);
        QCOMPARE(w.ERegListBox->count(), 2);

        // Both printed on one sheet of the PDF printer.
        w.ERegListBox->selectAll();
        QTest::mouseClick(w.printbtn, Qt::LeftButton);
        // An absolute count, which holds only while no test before this one prints.
        QCOMPARE(Pdfs().size(), 1);
        QVERIFY(w.StatusBar1->currentMessage().contains(".pdf"));
        KeepNewestPdf("register");
        Shot(&w, "etikettregform");
    }

    void aSecondLabelWithTheStoredKeyOfAnotherIsRefusedInTheDialog() {
        TEEtikettRegForm w(nullptr);
        w.show();
        // An empty label is stored as "XXX"; a first line left empty keeps an
        // empty key. Each second one is refused in its dialog, which stays.
        for (const char* text : {"", "\nGatan 1"}) {
            // Round 0 stores the label and its dialog closes; round 1 types the same text and is
            // refused. Two texts with two rounds each make four attempts and two stored labels.
            for (int round = 0; round < 2; ++round) {
                bool stayed = false;
                QString said;
                InDialog([&](TEtikettDlg* d) {
                    d->etikettMemo->setPlainText(QString::fromUtf8(text));
                    QTest::mouseClick(d->okButton, Qt::LeftButton);
                    stayed = d->isVisible();
                    said = d->StatusBar1->currentMessage();
                    // Only a refused dialog is still open and needs closing; an accepted one has
                    // closed by itself.
                    if (stayed) QTest::mouseClick(d->cancelButton, Qt::LeftButton);
                });
                // Emptied before each attempt, so that a message found afterwards comes from this
                // one.
                ResetMyMsg();
                QTest::mouseClick(w.newbtn, Qt::LeftButton);
                QCOMPARE(stayed, round == 1);
                if (round == 1) QCOMPARE(said, FromCp(Cp(EtikettKeyTakenText)));
                // Nothing failed to be stored behind the dialog's back.
                QVERIFY2(MyMsg().Empty(), MyMsg().Str().c_str());
            }
        }
        QCOMPARE(w.ERegListBox->count(), 2);
        // Counted in the file as well as in the list, so a record stored without a row would show.
        QCOMPARE(UsedRecs(EtikettRegister().File), 2);
    }

    void copiesThatAreNoNumberPrintNothingAndSaySo() {
        ClearRec(EtikettRegister().Etikett);
        TEtikettDlg d(true, 0, nullptr);
        d.show();
        d.etikettMemo->setPlainText("Bo Ek");
        struct {
            const char* typed;
            const char* said;
        } cases[] = {
            {"3x", "kopior: \"3x\" är inget heltal"},
            {"", "kopior: fältet är tomt, ange 1 till 999"},
            {"0", "kopior: \"0\" går inte, ange 1 till 999"},
        };
        const int before = int(Pdfs().size());
        for (auto& c : cases) {
            // Key clicks add to what the field holds, so it is emptied first; otherwise the second
            // case would still hold "3x".
            d.Edit1->setText("");
            QTest::keyClicks(d.Edit1, c.typed);
            QTest::mouseClick(d.printbtn, Qt::LeftButton);
            QCOMPARE(d.StatusBar1->currentMessage(), QString::fromUtf8(c.said));
            // The refused text stays as typed: "3x" is not cut down to 3, and an empty field is
            // not filled in.
            QCOMPARE(d.Edit1->text(), QString::fromUtf8(c.typed));
        }
        QCOMPARE(int(Pdfs().size()), before);
        QVERIFY(d.isVisible());
        d.reject();
    }

    void aPictureIsChosenShownAndAMissingOneSaidSo() {
        const QString png = tmp.path() + "/logga.png";
        QImage img(80, 40, QImage::Format_RGB32);
        img.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so the painting is finished
        // before the image is saved.
        QPainter(&img).fillRect(10, 10, 60, 20, Qt::darkGreen);
        QVERIFY(img.save(png));

        ClearRec(EtikettRegister().Etikett);
        TEtikettDlg d(true, 0, nullptr);
        d.show();
        // A value the dialog would not propose, so that the empty string found below proves the
        // chooser was called.
        QString proposed = "unset";
        // Takes the place of a file dialog: it is handed the current picture and returns the
        // chosen path.
        d.ChoosePictureFile = [&](const QString& current) {
            proposed = current;
            return png;
        };
        d.PictureClick();
        QCOMPARE(proposed, QString());
        // The picture is kept as label text, the word BITMAP with the path directly after it.
        QCOMPARE(d.etikettMemo->toPlainText(), "BITMAP" + png);
        QVERIFY(!d.Image1->pixmap().isNull());
        Shot(&d, "etikettdlg-bild");

        // The current picture is proposed; a file that is not there.
        const QString gone = tmp.path() + "/borta.png";
        d.ChoosePictureFile = [&](const QString& current) {
            proposed = current;
            return gone;
        };
        d.PictureClick();
        QCOMPARE(proposed, png);
        QCOMPARE(d.StatusBar1->currentMessage(), "kan ej ladda filen \"" + gone + "\"");
        QVERIFY(d.Image1->pixmap().isNull());
        // Printed, it leaves its label empty and the status says which picture.
        const int before = int(Pdfs().size());
        QTest::mouseClick(d.printbtn, Qt::LeftButton);
        // A missing picture does not stop the printing: one more sheet is made, and the message
        // about the file stands before the one about the PDF.
        QCOMPARE(int(Pdfs().size()), before + 1);
        QVERIFY2(
            d.StatusBar1->currentMessage().startsWith("kan ej ladda filen \"" + gone + "\"; PDF"),
            qPrintable(d.StatusBar1->currentMessage()));

        // Cancel puts the label back as it was.
        d.reject();
        // The record was cleared before the dialog was made, so the state to return to is an empty
        // label.
        QVERIFY(EtikettRegister().Etikett.Etk.Empty());
    }

    void noCopiesInTheSettingAsksForThemWhenPrintingFromTheDialog() {
        PrintSettings().Label.Etcopies = 0;
        const int before = int(Pdfs().size());
        ClearRec(EtikettRegister().Etikett);
        TEtikettDlg d(true, 0, nullptr);
        d.show();
        d.etikettMemo->setPlainText(
            "Orienteringsklubben Kompassen\nBox 12\n123 45 Skogen\n"
            "en mycket lång rad som inte ryms på etiketten i stor stil");
        // The numbers differ on purpose of the checks: the field holds 4, the setting 0, the box
        // proposes 1 and the answer is 2.
        d.Edit1->setText("4");
        bool asked = false;
        // Set up directly with WhenModal, as the window expected here is the question for copies
        // and not the label dialog that InDialog insists on.
        WhenModal([&](QWidget* m) {
            auto* edit = m->findChild<QLineEdit*>();
            QVERIFY(edit);
            QCOMPARE(edit->text(), QString("1"));
            edit->setText("2");
            asked = true;
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(d.printbtn, Qt::LeftButton);
        QVERIFY(asked);
        QCOMPARE(int(Pdfs().size()), before + 1);
        // The setting goes from 0 to 1, not to the 2 that was answered.
        QCOMPARE(PrintSettings().Label.Etcopies, 1);
        QVERIFY(d.isVisible());
        KeepNewestPdf("dialog");
    }
};

QTEST_MAIN(EtikettWindowsTest)
#include "etikettwindows_test.moc"
