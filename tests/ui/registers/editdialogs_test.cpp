// The control and course dialogs over registers filled by the text import,
// as a user meets them: an OK without a change writes nothing, a code typed
// as the list shows it finds the imported control, and a length that is not
// one keeps the dialog open.
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "foundation/codepage.h"
#include "import/filechoice.h"
#include "import/importrun.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "tests/ui/ui_test_support.h"
#include "ui/registers/banform.h"
#include "ui/registers/courseregforms.h"
#include "ui/registers/kontrform.h"

using namespace bv::ui;

namespace {

// Codes as the user writes them; the import pads them to " 31" and keeps the
// blank before the height " 1.5".
constexpr const char* ImportText =
    "*Kontroller\r\n"
    "31, 1.5,,,,,,,,120,-40\r\n"
    "32,ROT\r\n"
    "38\r\n"
    "*Banor\r\n"
    "GUL,2500,40,31,32,38\r\n";

// Opened in binary so that the CR LF pairs and zero bytes of a register file reach the comparison
// unchanged. A file that cannot be opened gives an empty string, not an error.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Matches the whole row text, so the padding blank, the dots and the trailing blank all count.
// When no row matches, the list is left with nothing selected, which is why callers may check the
// size of the selection before going on.
void SelectOnly(QListWidget* list, const QString& text) {
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) list->item(i)->setSelected(true);
}

}  // namespace

// The tests share no register data: init() opens a fresh folder and imports the same text before
// each test, so a test may change the registers freely.
class EditDialogsTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    std::string dir;

    // The control and course registers' files, journals included.
    std::string RegisterFiles() const {
        // Builds one string to compare as a whole. A missing file is skipped and a present one
        // puts its extension in front, so a journal that appears, even an empty one, makes the
        // result differ by "DIA:".
        std::string all;
        for (RegisterFile f : {RegisterFile::Kontr, RegisterFile::Track})
            for (const char* ext : {"DAT", "IX", "DIA"}) {
                const std::string path = RegisterName(dir, f) + "." + ext;
                if (std::filesystem::exists(path)) all += std::string(ext) + ":" + Bytes(path);
            }
        return all;
    }
    // Runs act on the edit dialog that button opens, then reports whether
    // the dialog is gone (its OK was accepted).
    template <class Dialog>
    bool OnDialog(QPushButton* button, std::function<void(Dialog*)> act) {
        // Stays false when the dialog is of another type, so a wrong window reads as an OK that
        // was not accepted. The callback writes to it by reference while the click on the button
        // is still running.
        bool closed = false;
        WhenModal([&](QWidget* m) {
            auto* d = qobject_cast<Dialog*>(m);
            // Another kind of window is closed unread; left open it would keep the click that
            // opened it from returning.
            if (!d) {
                m->close();
                return;
            }
            act(d);
            // Must be read before the cancel click below, which also hides the dialog and would
            // make a refused OK look accepted.
            closed = !d->isVisible();
            if (!closed) QTest::mouseClick(d->cancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        return closed;
    }

private slots:
    void initTestCase() {
        QVERIFY(tmp.isValid());
        InstallPdfPrinting(tmp.path() + "/pdf");
    }
    void init() {
        dir = (tmp.path() + "/data").toStdString();
        QVERIFY(OpenFreshDataFolder(dir));
        const std::string in = tmp.path().toStdString() + "/in.txt";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the import opens the file. Binary mode keeps each "\r\n" as written.
        std::ofstream(in, std::ios::binary) << ImportText;
        const std::string from = tmp.path().toStdString();
        const ImportRunResult r = RunImport(nullptr, from, {FormFileEntry("01", from, "in.txt")});
        QVERIFY(r.AllCompleted());
        // Three controls (31, 32, 38) and one course (GUL).
        QCOMPARE(r.Files.at(0).Counts.Added, 4);
    }
    void cleanup() {
        CloseDataSet();
        CourseDataDone();
        ResetIsam();
    }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }

    void anOkWithoutAChangeLeavesTheRegisterFilesByteForByte() {
        const std::string before = RegisterFiles();
        {
            TKontrRegForm w(nullptr);
            w.show();
            SelectOnly(w.ERegListBox, " 31. ");
            QCOMPARE(w.ERegListBox->selectedItems().size(), 1);
            // Filled inside the dialog and compared after it. A failed QCOMPARE in a lambda
            // returns from that lambda only, and the test itself would run on.
            QString code, box;
            QVERIFY(OnDialog<TKontrForm>(w.changebtn, [&](TKontrForm* d) {
                code = d->edKodNr->text();
                // Row 0 holds the headings, so the first box text of the control is at row 1,
                // column 1.
                box = d->kontrStringGrid->item(1, 1)->text();
                QTest::mouseClick(d->okButton, Qt::LeftButton);
            }));
            QCOMPARE(code, QString(" 31"));
            QCOMPARE(box, QString(" 1.5"));
            QCOMPARE(RegisterFiles(), before);
        }
        TBanRegForm w(nullptr);
        w.show();
        SelectOnly(w.ERegListBox, "GUL..........   2500....");
        QCOMPARE(w.ERegListBox->selectedItems().size(), 1);
        QStringList rows;
        QString refusal;
        const bool closed = OnDialog<TBanForm>(w.changebtn, [&](TBanForm* d) {
            // The course's controls start at row 1 with the code in column 1, so rows 1 to 3 are
            // the whole of GUL.
            for (int r = 1; r <= 3; ++r) rows << d->banStringGrid->item(r, 1)->text();
            QTest::mouseClick(d->okButton, Qt::LeftButton);
            // Read after the OK so that a refusal can explain the failure in QVERIFY2 below.
            refusal = d->StatusBar1->currentMessage();
        });
        QVERIFY2(closed, qPrintable(refusal));
        QCOMPARE(rows, (QStringList{" 31", " 32", " 38"}));
        QCOMPARE(RegisterFiles(), before);
        // And the same after the registers are closed and their headers written.
        CloseDataSet();
        // A new baseline, because closing may itself write to the files. It is compared with a
        // second closed state, never with the one taken while they were open.
        const std::string closedFiles = RegisterFiles();
        QVERIFY(OpenDataSet());
        TKontrRegForm k(nullptr);
        k.show();
        SelectOnly(k.ERegListBox, " 32. ");
        QVERIFY(OnDialog<TKontrForm>(
            k.changebtn, [](TKontrForm* d) { QTest::mouseClick(d->okButton, Qt::LeftButton); }));
        CloseDataSet();
        QCOMPARE(RegisterFiles(), closedFiles);
    }

    void aCodeTypedAsTheListShowsItFindsTheImportedControl() {
        TBanRegForm w(nullptr);
        w.show();
        QVERIFY(OnDialog<TBanForm>(w.newbtn, [](TBanForm* d) {
            // Typed in lower case on purpose; the course is looked up as "BLÅ" further down.
            d->edBana->setText(QString::fromUtf8("blå"));
            d->banStringGrid->item(1, 1)->setText("38");
            d->banStringGrid->item(2, 1)->setText("31");
            QTest::mouseClick(d->okButton, Qt::LeftButton);
        }));
        int32_t rc = 0;
        bool exst = false, end = false;
        // Cp() turns the UTF-8 literal into the registers' code page. A hit leaves the record in
        // CourseData().Track, where the checks below read it.
        FixtSelect(Register::Track, FindRtn, Cp("BLÅ"), rc, exst, end);
        QVERIFY(exst);
        const TrackRec& t = CourseData().Track;
        QCOMPARE(int(t.Antal), 2);
        // The codes keep the order in which they were typed, 38 before 31, and are not sorted.
        QCOMPARE(t.KodNr[0].Str(), std::string(" 38"));
        QCOMPARE(t.KodNr[1].Str(), std::string(" 31"));
        // So the usage rule sees the course: control " 31" cannot go now.
        int32_t k = 0;
        FixtSelect(Register::Kontr, FindRtn, " 31", k, exst, end);
        QVERIFY(exst);
        QVERIFY(!DelRecSelect(Register::Kontr, RcRtn, "", k, true));
    }

    void lettersInTheLengthAreRefusedInTheStatusBar() {
        const std::string before = RegisterFiles();
        TBanRegForm w(nullptr);
        w.show();
        SelectOnly(w.ERegListBox, "GUL..........   2500....");
        bool open = false;
        QString message;
        QString focused;
        OnDialog<TBanForm>(w.changebtn, [&](TBanForm* d) {
            d->edBansize->setFocus();
            // With the old length selected, the typed letters replace "2500" instead of being
            // added to it.
            d->edBansize->selectAll();
            // Sent as key presses because setText() would bypass a validator on the field.
            QTest::keyClicks(d->edBansize, "abc");
            QTest::mouseClick(d->okButton, Qt::LeftButton);
            open = d->isVisible();
            message = d->StatusBar1->currentMessage();
            // The name is copied out while the dialog is alive. focusWidget() is null when no
            // child has had focus, hence the fallback to an empty name.
            focused = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            SaveShot(d, "shots-editdialogs", "banform-length-refused");
        });
        QVERIFY(open);
        QCOMPARE(message, QString::fromUtf8(
                              "banlängd (m) ska vara ett heltal från 0 till 99999, inte \"abc\"."));
        QCOMPARE(focused, QString("edBansize"));
        // Covers both steps, the refused OK and the cancel that OnDialog sends afterwards.
        QCOMPARE(RegisterFiles(), before);
    }
};

// Supplies main() with the application object the widgets need. The .moc include must follow
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(EditDialogsTest)
#include "editdialogs_test.moc"
