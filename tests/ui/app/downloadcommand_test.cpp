// hjälp -> hämta och installera data in the real main window, from a file
// address that holds a data set made by the registers.
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/download/download.h"
#include "app/download/refdata.h"
#include "app/program/coursedata_glue.h"
#include "app/program/menustates.h"
#include "app/program/programinit.h"
#include "app/program/statushistory.h"
#include "app/settings/datafolder.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/msgowner.h"
#include "foundation/mymsg.h"
#include "printing/settings/setupblock.h"
#include "qtprint/qtprinterport.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "tests/support/corereset.h"
#include "tests/ui/ui_test_support.h"
#include "ui/app/mainform.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/qtfoundationports.h"
#include "ui/foundation/qttext.h"

using namespace bv::ui;

namespace fs = std::filesystem;

namespace {

// Called before each main window is built, so that no test meets the core state left by the one
// before it.
void FreshStart() {
    ResetCore();
}

// The register files of the default data folder, by name, with their bytes.
std::map<std::string, std::string> DataFiles() {
    std::map<std::string, std::string> files;
    const fs::path data = fs::path(getenv("HOME")) / "Documents/banvimaw32/data";
    // The iterator throws when the folder is missing, so a call needs a start that has already
    // made the data folder.
    for (const auto& e : fs::directory_iterator(data)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

}  // namespace

// One home folder and one served data set last for the whole class: initTestCase builds them, and
// each test then resets the core and opens its own main window on that same home. Qt Test runs the
// slots in the order they are declared, and the first one relies on this, since it expects a start
// without data files. What a test installs stays on disk for those after it.
class DownloadCommandTest : public QObject {
    Q_OBJECT
    QTemporaryDir home{QDir::tempPath() + QString::fromUtf8("/Användare Öst-XXXXXX")};
    fs::path served;

    fs::path TextFolder() const {
        return fs::path(home.path().toStdString()) / "Documents/banvimaw32/text";
    }

    // The reference folder: an empty data set of the registers and two texts.
    void MakeServedFolder() {
        // The set is created in "made" and copied from there to "dizizo", so the served folder
        // holds just the files named below.
        served = fs::path(home.path().toStdString()) / "served/dizizo";
        const fs::path made = served.parent_path() / "made";
        fs::create_directories(served / "data");
        fs::create_directories(served / "text");
        fs::create_directories(made);
        FreshStart();
        // The home path has Swedish letters in it, so the UTF-8 path is turned into code page 1252
        // for the core.
        SetDataDirText(Utf8ToCp1252(made.string()));
        Program().Konfig.DescSet = 1;
        CourseDataInit({});
        QVERIFY(NewCourseData());
        // The registers are closed before their files are copied, so that no copy is taken of a
        // file still open for writing.
        CloseCourseData();
        CourseDataDone();
        for (const char* f :
             {"KONTR99.DAT", "KONTR99.DIA", "KONTR99.IX", "RUTB24.DAT", "RUTB24.DIA", "RUTB24.IX",
              "TRACK99.DAT", "TRACK99.DIA", "TRACK99.IX", "RUTBESKR.DAT", "RUTBESKR.IX"})
            fs::copy_file(made / f, served / "data" / f);
        // Both texts get the same single line, ended by CR LF; the tests look only at whether a
        // text arrives, not at what it says.
        for (const char* f : {"rutb24.txt", "ZIKbanor_2016.txt"})
            std::ofstream(served / "text" / f) << "*Kontroller\r\n";
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        StartTestUser(home.path());
        MakeServedFolder();
        // The address names the folder above "dizizo", not "dizizo" itself. It must be set before
        // any test triggers the download.
        setenv(DownloadBaseVariable, FileUrl(served.parent_path().string()).c_str(), 1);
    }
    void cleanupTestCase() {
        unsetenv(DownloadBaseVariable);
        RemoveQtFoundationPorts();
    }

    void aFirstStartGetsTheDataAndItsMenus() {
        FreshStart();
        TMainForm w;
        QVERIFY(w.FormCreate());
        QCOMPARE(w.datastatusbar->panelText(1), QString("<Inaktiva datafiler>"));
        auto* reg = w.findChild<QAction*>("regKontroller");
        auto* item = w.findChild<QAction*>("hamtadata");
        QVERIFY(reg && item);
        // The register menu is checked as disabled first; otherwise its being enabled after the
        // download would prove nothing.
        QVERIFY(!reg->isEnabled());

        // The results are checked straight after this call with no waiting, so the command has to
        // finish its work before trigger returns.
        item->trigger();

        QCOMPARE(w.datastatusbar->panelText(1), QString("Aktiva datafiler"));
        QVERIFY(reg->isEnabled());
        QCOMPARE(w.emainstatusbar1->panelText(0), FromCp("Filerna öppna...."_cp));
        QCOMPARE(w.emainstatusbar1->panelText(1), QString("lyckad nedladdning av filer"));
        QVERIFY(fs::exists(TextFolder() / "ZIKbanor_2016.txt"));
    }

    void ownRecordsAreReplacedOnlyAfterJaInTheQuestionBox() {
        // The refusal comes first, then the acceptance. Each pass makes its own set with control
        // 77 in it, so the second does not depend on what the first left behind.
        for (bool yes : {false, true}) {
            FreshStart();
            TMainForm w;
            QVERIFY(w.FormCreate());
            // The user's own control, in a set of their own.
            QVERIFY(NewCourseData());
            // The record is filled in the shared course data, and AddRecSelect then adds it to the
            // control register.
            CourseData().Kontr.KodNr = "77";
            int32_t rec = 0;
            QVERIFY(AddRecSelect(Register::Kontr, true, rec));
            CloseCourseData();
            // The bytes are read while the registers are closed, and again after closing them
            // below, so both snapshots show files at rest. The registers are reopened in between
            // because the command is to be tried with data in use.
            const std::map<std::string, std::string> before = DataFiles();
            QVERIFY(OpenCourseData());
            QString asked;
            // The handler is set up before the trigger, because the question box holds up the
            // trigger call until a button is clicked.
            WhenModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                // Title, question and both button texts are joined with "|" so that one comparison
                // covers them all. They are read before the click, while the box is still open.
                asked = box->windowTitle() + "|" + box->text() + "|" +
                        box->button(QMessageBox::Yes)->text() + "|" +
                        box->button(QMessageBox::No)->text();
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });

            w.findChild<QAction*>("hamtadata")->trigger();

            // If no box had appeared, asked would still be empty and this comparison would fail.
            QCOMPARE(asked, "??|" + QString::fromUtf8(ReplaceRegistersQuestion) + "|&Ja|&Nej");
            QCOMPARE(w.datastatusbar->panelText(1), QString("Aktiva datafiler"));
            if (!yes) {
                QCOMPARE(w.emainstatusbar1->panelText(1), QString::fromUtf8(DownloadDeclinedText));
                // After Nej every file must have the same name and bytes as before; the map
                // comparison also catches files added or removed.
                CloseCourseData();
                QVERIFY(DataFiles() == before);
            } else {
                QCOMPARE(w.emainstatusbar1->panelText(1), QString("lyckad nedladdning av filer"));
                // The served set has no records, so a count of 0 shows that control 77 went with
                // the replaced registers.
                QCOMPARE(CurrentRegisterCounts().ControlRecords, 0);
            }
        }
    }

    void withoutTheTextFolderTheDownloadMakesIt() {
        // The start makes the text folder: it goes once the window is up.
        FreshStart();
        TMainForm w;
        QVERIFY(w.FormCreate());
        fs::remove_all(TextFolder());
        w.findChild<QAction*>("hamtadata")->trigger();
        QCOMPARE(w.datastatusbar->panelText(1), QString("Aktiva datafiler"));
        QCOMPARE(w.emainstatusbar1->panelText(1), QString("lyckad nedladdning av filer"));
        QVERIFY(fs::is_directory(TextFolder()));
    }

    void aTextFolderThatCannotBeMadeIsShownAndTheRegistersStillOpen() {
        FreshStart();
        TMainForm w;
        QVERIFY(w.FormCreate());
        // The folder has to go first, since a file cannot be created under a name that a folder
        // holds.
        fs::remove_all(TextFolder());
        { std::ofstream(TextFolder()) << "x"; }  // a file where the folder would be
        w.findChild<QAction*>("hamtadata")->trigger();
        // The two panels part ways here: the registers are active although the download as a whole
        // is reported as failed.
        QCOMPARE(w.datastatusbar->panelText(1), QString("Aktiva datafiler"));
        QCOMPARE(w.emainstatusbar1->panelText(1),
                 QString::fromUtf8("någonting gick fel, var vänlig prova den manuella metoden"));
        // The obstacle must still be an ordinary file, so the command has not cleared it away to
        // make room for the folder.
        QVERIFY(fs::is_regular_file(TextFolder()));
    }
};

// Supplies main with an application object; the moc file is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(DownloadCommandTest)
#include "downloadcommand_test.moc"
