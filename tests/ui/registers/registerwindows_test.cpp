// The register windows of controls and courses, their edit dialogs and the
// pick window, worked through their controls over real register files; each
// window is grabbed into shots-registerwindows/ for looking at.
#include <unistd.h>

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
#include <iterator>

#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "isam/efiler.h"
#include "printing/settings/currentsettings.h"
#include "qtprint/qtprinterport.h"
#include "registers/coursedata.h"
#include "registers/epick.h"
#include "registers/registerops.h"
#include "tests/support/pdfsetup.h"
#include "tests/ui/ui_test_support.h"
#include "ui/foundation/qtfoundationports.h"
#include "ui/foundation/qttext.h"
#include "ui/printing/previewform.h"
#include "ui/printing/trapportdlg.h"
#include "ui/registers/banform.h"
#include "ui/registers/courseregforms.h"
#include "ui/registers/epickform.h"
#include "ui/registers/kontrform.h"

using namespace bv::ui;

namespace {

void Shot(QWidget* w, const char* name) {
    SaveShot(w, "shots-registerwindows", name);
}

// Binary mode keeps the comparison exact to the byte. A file that cannot be opened counts as
// empty.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts "*" after a selected row, so one comparison checks rows, order and selection together: a
// selected " 35. " becomes " 35. *".
QStringList Lines(QListWidget* list, bool markSelected = true) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text() + (markSelected && list->item(i)->isSelected() ? "*" : "");
    return out;
}

// Clears first, then selects the rows whose whole text is in texts. A text that matches no row is
// passed over silently.
void SelectOnly(QListWidget* list, const QStringList& texts) {
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (texts.contains(list->item(i)->text())) list->item(i)->setSelected(true);
}

template <class T>
T* Find(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no %s", name);
    return c;
}

}  // namespace

// Every test starts from the same small register set made by init(): controls 31 to 34, and course
// A, which uses 33. The PDF folder, in contrast, lives for the whole run, so files printed by one
// test are still there for the next.
class RegisterWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    std::string dir;

    // Joins the data and index files in a fixed order, without the journals, so that two calls can
    // be compared as one string.
    std::string CourseFiles() const {
        std::string all;
        for (RegisterFile f : {RegisterFile::Kontr, RegisterFile::Track})
            for (const char* ext : {"DAT", "IX"}) all += Bytes(RegisterName(dir, f) + "." + ext);
        return all;
    }
    // Goes through the shared record: it is cleared so that nothing from the previous control
    // follows along, filled, then added. The code is stored here as given, without the leading
    // blank the dialog adds, so the lists show "31.. " beside " 35. ". A failed QVERIFY leaves
    // only this helper, and init() goes on with the next code.
    void AddControl(const char* code) {
        ClearRec(CourseData().Kontr);
        CourseData().Kontr.KodNr = code;
        int32_t n = 0;
        QVERIFY(AddRecSelect(Register::Kontr, true, n));
    }

    // The pick window, installed for the test case.
    std::unique_ptr<PickWindowScope> pickWindow;

private slots:
    void initTestCase() {
        QVERIFY(tmp.isValid());
        InstallPdfPrinting(tmp.path() + "/pdf");
        // Ends an earlier scope before the next one is made. Plain assignment would create the new
        // scope first and destroy the old one after it, so the two would overlap.
        pickWindow.reset();
        pickWindow = InstallQtPickWindow();
    }
    void init() {
        dir = (tmp.path() + "/data").toStdString();
        QVERIFY(OpenFreshDataFolder(dir));
        // Added straight to the register and not through the dialog, so the windows are tested
        // against data they did not write.
        for (const char* c : {"31", "32", "33", "34"}) AddControl(c);
        ClearRec(CourseData().Track);
        CourseData().Track.Bana = "A";
        CourseData().Track.Antal = 1;
        // Makes 33 a control in use, which the delete test relies on. The course gets no length,
        // hence the 0 in its list row.
        CourseData().Track.KodNr[0] = "33";
        int32_t n = 0;
        QVERIFY(AddRecSelect(Register::Track, true, n));
    }
    // Runs after a failed test too, so the next init() does not meet registers that are still
    // open.
    void cleanup() {
        CloseDataSet();
        CourseDataDone();
        ResetIsam();
    }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }

    void theControlListGoesToThePreviewPrinterOfTheSetting() {
        QtPreviewPort windows;
        PreviewPortScope preview(&windows);
        // A copy of the whole block, taken before the change, while block below is a reference
        // into the live settings. Swapping the two kinds would leave nothing to restore.
        const PrinterSetupBlock pdf = PrintSettings().Report.PrinterSetup;
        PrinterSetupBlock& block = PrintSettings().Report.PrinterSetup;
        const std::string name = Utf8ToCp1252(QtPrinterPort::PreviewPrinterName);
        // The printer name is held in two places, the block's own field and its DevMode, and both
        // are set so that they agree.
        SetFieldText(block.DeviceName, name);
        block.DevMode.SetDeviceName(name);
        const QStringList before = QDir(tmp.path() + "/pdf").entryList({"*.pdf"});

        TKontrRegForm w(nullptr);
        w.show();
        SelectOnly(w.ERegListBox, {"31.. ", "32.. ", "33.. "});
        QTest::mouseClick(w.printbtn, Qt::LeftButton);
        // Put back before the first check that can end the test, so that a failure here does not
        // send later tests to the preview printer.
        PrintSettings().Report.PrinterSetup = pdf;
        TPreviewForm* form = nullptr;
        // Tried again, with events processed in between, until the window shows or the time runs
        // out. The assignment inside the condition keeps the pointer for the checks that follow.
        QTRY_VERIFY((form = [] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<TPreviewForm*>(t); f && f->isVisible()) return f;
            // The cast gives both return statements the same type, which the lambda's deduced
            // return type requires.
            return static_cast<TPreviewForm*>(nullptr);
        }()));
        QCOMPARE(form->PageCount(), 1);
        // Named as the document is (its title cut as for every printer).
        QVERIFY2(
            form->windowTitle().startsWith(QString::fromUtf8("Förhandsgranskning – banvimaw32:")),
            qPrintable(form->windowTitle()));
        QCOMPARE(QDir(tmp.path() + "/pdf").entryList({"*.pdf"}), before);  // no file
        Shot(form, "preview");
        // Deleted while the preview port and its scope, declared at the top of the test, still
        // exist.
        delete form;
    }

    // The steps build on each other: the control added first is still there for the delete and the
    // print, and the row counts at the end depend on both. Moving a step changes the lists
    // expected after it.
    void theControlRegisterAddsChangesRefusesDeletesAndPrints() {
        TKontrRegForm w(nullptr);
        w.show();
        QCOMPARE(w.windowTitle(), QString("kontroller"));
        QCOMPARE(Lines(w.ERegListBox), (QStringList{"31.. ", "32.. ", "33.. ", "34.. "}));

        // New: "35" with a box text typed in lower case; it gets the import's
        // form, " 35".
        bool shown = false;
        WhenModal([&](QWidget* m) {
            auto* d = qobject_cast<TKontrForm*>(m);
            QVERIFY(d);
            QCOMPARE(d->kontrStringGrid->item(0, 0)->text(), QString("KodNr"));
            QCOMPARE(d->kontrStringGrid->item(0, 8)->text(), QString("H"));
            d->edKodNr->setText("35");
            d->kontrStringGrid->item(1, 1)->setText("sten");
            Shot(d, "kontrform");
            // Set only after the checks above, since a failed QVERIFY in here would leave just the
            // lambda. The test then fails on shown.
            shown = true;
            QTest::mouseClick(d->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(w.newbtn, Qt::LeftButton);
        QVERIFY(shown);
        // " 35" comes first because a blank sorts before the digit 3. The star shows that the new
        // control is left selected.
        QCOMPARE(Lines(w.ERegListBox), (QStringList{" 35. *", "31.. ", "32.. ", "33.. ", "34.. "}));

        // Change keeping the code is accepted.
        SelectOnly(w.ERegListBox, {"31.. "});
        WhenModal([&](QWidget* m) {
            auto* d = qobject_cast<TKontrForm*>(m);
            QCOMPARE(d->edKodNr->text(), QString("31"));
            // Column 2 is the second box text, found again below as R[1], and "rot" is stored in
            // capitals.
            d->kontrStringGrid->item(1, 2)->setText("rot");
            QTest::mouseClick(d->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(w.changebtn, Qt::LeftButton);
        int32_t rc = 0;
        bool exst = false, end = false;
        // Reads the record back from the register, so the check does not depend on what the dialog
        // left in the shared record.
        FixtSelect(Register::Kontr, FindRtn, "31", rc, exst, end);
        QVERIFY(exst);
        QCOMPARE(CourseData().Kontr.R[1].Str(), std::string("ROT"));

        // Change to another's code is refused, the dialog stays; cancel then
        // leaves the files byte for byte.
        const std::string before = CourseFiles();
        SelectOnly(w.ERegListBox, {"32.. "});
        bool refused = false;
        WhenModal([&](QWidget* m) {
            auto* d = qobject_cast<TKontrForm*>(m);
            d->edKodNr->setText("31");
            d->kontrStringGrid->item(1, 3)->setText("annat");
            QTest::mouseClick(d->okButton, Qt::LeftButton);
            // Taken before the cancel click, while the dialog can still show that it stayed open
            // and why.
            refused = d->isVisible() && d->StatusBar1->currentMessage() ==
                                            FromCp(Cp("Kontrollen finns redan registrerad. \"31\" "
                                                      "Måste vara unik."));
            Shot(d, "kontrform-refused");
            QTest::mouseClick(d->cancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(w.changebtn, Qt::LeftButton);
        QVERIFY(refused);
        QCOMPARE(CourseFiles(), before);

        // Delete three of which 33 is used by a course.
        SelectOnly(w.ERegListBox, {"31.. ", "32.. ", "33.. "});
        QTest::mouseClick(w.deletebtn, Qt::LeftButton);
        // 31 and 32 are gone, while 33 stays because course A uses it: one refusal does not stop
        // the other deletions. The missing stars also show that no row is left selected.
        QCOMPARE(Lines(w.ERegListBox), (QStringList{" 35. ", "33.. ", "34.. "}));
        QCOMPARE(w.StatusBar1->currentMessage(),
                 FromCp(Cp("Kan ej radera denna kontroll då den används av någon bana.")));
        Shot(&w, "kontrregform");

        // Print the selection to the PDF printer.
        SelectOnly(w.ERegListBox, {"34.. ", " 35. "});
        bool dialogSeen = false;
        // The report dialog opens and closes within the print click, so it can be seen only from
        // an event handled meanwhile. An interval of 0 fires each time the event loop has nothing
        // else waiting.
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (qobject_cast<TrapportDlg*>(t) && t->isVisible()) {
                    dialogSeen = true;
                    Shot(t, "trapportdlg");  // the last look before it closes stays
                }
        });
        poll.start();
        QTest::mouseClick(w.printbtn, Qt::LeftButton);
        // The handler holds references to locals of this test, so it is stopped as soon as the
        // click is over.
        poll.stop();
        QVERIFY(dialogSeen);
        QVERIFY(w.isEnabled());  // given back after the job
        const QStringList pdfs = QDir(tmp.path() + "/pdf").entryList({"*.pdf"});
        // Counts the files of the whole run. It holds because the preview test, which runs
        // earlier, writes no PDF.
        QCOMPARE(pdfs.size(), 1);
        QVERIFY(QFileInfo(tmp.path() + "/pdf/" + pdfs[0]).size() > 0);
        QVERIFY(w.StatusBar1->currentMessage().contains(".pdf"));

        // A click shows the counts.
        QTest::mouseClick(w.ERegListBox->viewport(), Qt::LeftButton, {},
                          w.ERegListBox->visualItemRect(w.ERegListBox->item(0)).center());
        // Three rows left, one selected: the click replaced the selection of two made for the
        // print.
        QCOMPARE(w.StatusBar1->currentMessage(), QString("   3 [   1]"));
    }

    void aCourseWithAnUnregisteredCodeIsRefusedOnItsRow() {
        TBanRegForm w(nullptr);
        w.show();
        QCOMPARE(Lines(w.ERegListBox), (QStringList{"A............      0...."}));
        const std::string before = CourseFiles();
        bool refused = false;
        WhenModal([&](QWidget* m) {
            auto* d = qobject_cast<TBanForm*>(m);
            QVERIFY(d);
            // One heading row and 35 rows for controls, numbered in column 0.
            QCOMPARE(d->banStringGrid->rowCount(), 36);
            QCOMPARE(d->banStringGrid->item(35, 0)->text(), QString("35"));
            d->edBana->setText("h21");
            d->edBansize->clear();
            QTest::keyClicks(d->edBansize, "5300");
            d->banStringGrid->item(1, 1)->setText("31");
            d->banStringGrid->item(2, 1)->setText("77");
            QTest::mouseClick(d->okButton, Qt::LeftButton);
            // Row 1 holds the registered 31, so the current row must have moved to 2, where 77
            // stands.
            refused = d->isVisible() && d->banStringGrid->currentRow() == 2 &&
                      d->StatusBar1->currentMessage() ==
                          FromCp(Cp("Kontrollen finns inte registrerad. \"77\" Registrera "
                                    "kontrollen först."));
            Shot(d, "banform-refused");
            // The same dialog is used on: with row 2 emptied, the second OK is accepted, which the
            // changed files and the new list row confirm below.
            d->banStringGrid->item(2, 1)->setText("");
            QTest::mouseClick(d->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(w.newbtn, Qt::LeftButton);
        QVERIFY(refused);
        QVERIFY(CourseFiles() != before);
        // "h21" is stored in capitals, and the new course is the selected row.
        QCOMPARE(Lines(w.ERegListBox),
                 (QStringList{"A............      0....", "H21..........   5300....*"}));
        Shot(&w, "banregform");

        // Cancel after editing an existing course leaves the files.
        const std::string kept = CourseFiles();
        SelectOnly(w.ERegListBox, {"A............      0...."});
        WhenModal([&](QWidget* m) {
            auto* d = qobject_cast<TBanForm*>(m);
            QCOMPARE(d->banStringGrid->item(1, 1)->text(), QString("33"));
            d->edBana->setText("B");
            d->banStringGrid->item(1, 1)->setText("");
            QTest::mouseClick(d->cancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(w.changebtn, Qt::LeftButton);
        // Cancel must drop both edits, the name B and the emptied row. The next check looks at the
        // shared record as well, which must still hold A and not the edited name.
        QCOMPARE(CourseFiles(), kept);
        QCOMPARE(CourseData().Track.Bana.Str(), std::string("A"));
    }

    void thePickListsAllButtonGoesAllNoneAll() {
        // Collected inside the window and compared after it, so a wrong caption cannot cut the
        // clicks short and leave the window open.
        QStringList captions;
        WhenModal([&](QWidget* m) {
            auto* f = qobject_cast<TEPickForm*>(m);
            QVERIFY(f);
            captions << f->allbtn->text();
            QTest::mouseClick(f->allbtn, Qt::LeftButton);
            // The caption names what the next click will do, and the number after it counts the
            // selected rows: "&Ingen4" means all four are selected and a click clears them.
            captions << f->allbtn->text() +
                            QString::number(f->EPickListBox->selectedItems().size());
            QTest::mouseClick(f->allbtn, Qt::LeftButton);
            captions << f->allbtn->text() +
                            QString::number(f->EPickListBox->selectedItems().size());
            // The third click selects everything again, so the OK below ends with all four chosen
            // and Alla() true.
            QTest::mouseClick(f->allbtn, Qt::LeftButton);
            captions << f->StatusBar1->currentMessage();
            Shot(f, "epickform");
            QTest::mouseClick(f->okBtn, Qt::LeftButton);
        });
        // The constructor itself runs the pick window, so the handler has to be in place before
        // this line.
        TKontrPick pick("kontroller", true);
        QCOMPARE(captions, (QStringList{"&Alla", "&Ingen4", "&Alla0", "  4 [  4]"}));
        QVERIFY(pick.OkExec());
        QVERIFY(pick.Alla());
    }

    void aSingleModePickClosesOnADoubleClick() {
        WhenModal([&](QWidget* m) {
            auto* f = qobject_cast<TEPickForm*>(m);
            QVERIFY(!f->allbtn->isEnabled());
            // The click position is worked out from the row's rectangle, so the window must be on
            // screen first.
            QVERIFY(QTest::qWaitForWindowExposed(f));
            QListWidget* l = f->EPickListBox;
            const QPoint at = l->visualItemRect(l->item(1)).center();
            // Row 1 is "32", the second of the four controls. A plain click comes before the
            // double click, as with a real mouse.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
            if (f->isVisible()) f->reject();  // a failure, not a hang
        });
        TKontrPick pick("kontroller", false);
        QVERIFY(pick.OkExec());
        QCOMPARE(pick.Antal(), 1);
        QCOMPARE(pick.GetPickData(0) > 0, true);
        // The pick also leaves the chosen control in the shared record, without a separate read.
        QCOMPARE(CourseData().Kontr.KodNr.Str(), std::string("32"));
    }
};

// Builds main() around a QApplication and runs the private slots in the order they are declared,
// which the PDF count above relies on.
QTEST_MAIN(RegisterWindowsTest)
#include "registerwindows_test.moc"
