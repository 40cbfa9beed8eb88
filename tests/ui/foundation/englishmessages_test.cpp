// Messages the core composes from pieces (a code or a name between fixed
// words) read English in the English windows and Swedish in the Swedish
// ones: a refused delete, a refused code, a deleted record, the reasons of
// the import's list of problems and its count on the status line.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <fstream>
#include <memory>

#include "app/program/importrun_glue.h"
#include "foundation/mymsg.h"
#include "foundation/textlanguage.h"
#include "import/filechoice.h"
#include "registers/coursedata.h"
#include "registers/epick.h"
#include "tests/ui/ui_test_support.h"
#include "ui/foundation/qtlanguage.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/import/importproblemsform.h"
#include "ui/registers/banform.h"
#include "ui/registers/courseregforms.h"
#include "ui/registers/epickform.h"

using namespace bv::ui;

namespace {

// Selects by the full text of an entry, so a caller must give the list's own form, such as "33.. "
// with its trailing blank. A text that is not in the list selects nothing.
void SelectOnly(QListWidget* list, const QStringList& texts) {
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (texts.contains(list->item(i)->text())) list->item(i)->setSelected(true);
}

// The texts each language shows for one path through the windows.
struct Expected {
    // Both tests fill these fields by position, so a change of their order must be made in the
    // tests too.
    TextLanguage Language;
    QString DeleteRefused, Deleted, CodeRefused, Reason, Count;
};

}  // namespace

// Walks the same path once in each language. Check deletes a control and runs an import, so init
// builds the data anew before each test.
class EnglishMessagesTest : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    // The data folder of the tests. The import file goes into its parent, reached as dir + "/..".
    std::string dir;
    QTranslator english;
    // A member, so that the scope returned in initTestCase lives on through the tests.
    std::unique_ptr<PickWindowScope> pickWindow;

    void AddControl(const char* code) {
        ClearRec(CourseData().Kontr);
        CourseData().Kontr.KodNr = code;
        int32_t n = 0;
        QVERIFY(AddRecSelect(Register::Kontr, true, n));
    }

    // The windows as the program shows them in language: the catalogue
    // installed for English, and the core composing for them.
    void ShowIn(TextLanguage language) {
        // Swedish is the text in the source, so taking the translator away is all that Swedish
        // needs. Removing it first also keeps a repeated switch to English from installing it
        // twice.
        QCoreApplication::removeTranslator(&english);
        if (language == TextLanguage::English)
            QVERIFY(QCoreApplication::installTranslator(&english));
        Languages().Shown = language;
    }

    void Check(const Expected& e) {
        ShowIn(e.Language);
        {
            TKontrRegForm w(nullptr);
            w.show();
            // Course A uses 33, so its delete is refused. No course uses 32, so the same button
            // then deletes it.
            SelectOnly(w.ERegListBox, {"33.. "});
            QTest::mouseClick(w.deletebtn, Qt::LeftButton);
            QCOMPARE(w.StatusBar1->currentMessage(), e.DeleteRefused);
            SelectOnly(w.ERegListBox, {"32.. "});
            QTest::mouseClick(w.deletebtn, Qt::LeftButton);
            QCOMPARE(w.StatusBar1->currentMessage(), e.Deleted);
        }
        {
            TBanRegForm w(nullptr);
            w.show();
            QString shown;
            // The click on newbtn below returns only when the dialog has closed, so the handler
            // must be armed first. It reads the status line while the dialog is open, then cancels
            // to let the click return.
            WhenModal([&](QWidget* m) {
                auto* d = qobject_cast<TBanForm*>(m);
                QVERIFY(d);
                d->edBana->setText("h21");
                // No control 77 is registered, so OK is refused and the dialog stays up with the
                // reason on its status bar.
                d->banStringGrid->item(1, 1)->setText("77");
                QTest::mouseClick(d->okButton, Qt::LeftButton);
                shown = d->StatusBar1->currentMessage();
                QTest::mouseClick(d->cancelButton, Qt::LeftButton);
            });
            QTest::mouseClick(w.newbtn, Qt::LeftButton);
            QCOMPARE(shown, e.CodeRefused);
        }
        const std::string file = dir + "/../banor.txt";
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the import reads it. Code 91 is not in the register, which gives exactly one
        // problem.
        std::ofstream(file, std::ios::binary) << "*Banor\nB1,100,1,91\n";
        std::vector<std::string> entries;
        InsertEntry(entries, FormFileEntry(ImportSortTable, dir + "/..", "banor.txt"));
        const ImportRunResult run = RunImportChoice(nullptr, dir + "/..", entries);
        TImportProblemsForm problems(run.Problems(), run.LogFile);
        QCOMPARE(problems.ProblemList->rowCount(), 1);
        QCOMPARE(problems.ProblemList->item(0, 3)->text(), e.Reason);
        // The list also quotes the refused line as it stood in the file, the same in both
        // languages.
        QCOMPARE(problems.ProblemList->item(0, 2)->text(), QString("B1,100,1,91"));
        QCOMPARE(ShownText(MyMsg().View()), e.Count);
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        StartTestUser(home.path());
        InstallPdfPrinting(home.path() + "/pdf");
        pickWindow = InstallQtPickWindow();
        QVERIFY2(english.load(EnglishCatalogueIn(BV_CATALOGUE_DIR)), BV_CATALOGUE_DIR);
        dir = (home.path() + "/work/data").toStdString();
    }
    // Registers the controls 31, 32 and 33 before the course, as the course names 33 and makes
    // that one undeletable.
    void init() {
        QVERIFY(OpenFreshDataFolder(dir));
        for (const char* c : {"31", "32", "33"}) AddControl(c);
        ClearRec(CourseData().Track);
        CourseData().Track.Bana = "A";
        CourseData().Track.Antal = 1;
        CourseData().Track.KodNr[0] = "33";
        int32_t n = 0;
        QVERIFY(AddRecSelect(Register::Track, true, n));
    }
    void cleanup() {
        // The translator and the shown language belong to the whole program, so they are put back
        // for whatever runs next.
        ShowIn(TextLanguage::Swedish);
        CloseDataSet();
        CourseDataDone();
    }

    // The quoted codes 32, 77 and 91 come from Check and init. Changing them there changes these
    // texts as well.
    void composedMessagesReadEnglishInTheEnglishWindows() {
        Check({TextLanguage::English, "Cannot delete this control as a course uses it.",
               "Control, code \"32\", deleted...",
               "The control is not registered. \"77\" Register the control first.",
               "Undefined code (control)!  91", "1 problem in the import, see the list"});
    }

    void theSameMessagesStaySwedishInTheSwedishWindows() {
        Check({TextLanguage::Swedish,
               QString::fromUtf8("Kan ej radera denna kontroll då den används av någon bana."),
               "Kontroll ,kodnr. \"32\", raderad...",
               "Kontrollen finns inte registrerad. \"77\" Registrera kontrollen först.",
               "Odefinierad kodsiffra (kontrollpunkt)!  91", "1 problem vid importen, se listan"});
    }
};

QTEST_MAIN(EnglishMessagesTest)
#include "englishmessages_test.moc"
