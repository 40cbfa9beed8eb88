// The file choice window: its controls, the chosen list in the order of the
// entries, the kinds allowed once, the directory rules and the action on OK.
#include "ui/import/filedlgactionform.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/program/coursedata_glue.h"
#include "app/program/programinit.h"
#include "app/settings/datafolder.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "import/filechoice.h"
#include "printing/settings/setupblock.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "tests/ui/ui_test_support.h"
#include "ui/import/importcommand.h"

using namespace bv::ui;

namespace {

// One run of the action on OK: the folder, the file name, and the file's number i out of n.
struct Call {
    std::string dir, name;
    int i, n;
};

QStringList Texts(QListWidget* list) {
    QStringList t;
    for (int i = 0; i < list->count(); ++i) t << list->item(i)->text();
    return t;
}

// Writes without text mode, so the CR LF pairs land on disk as given. The file closes on return
// and can be read at once.
void Write(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

}  // namespace

// Each test gets a new folder and a new form, with an action that only records its calls. Tests of
// the form itself use the member form, while those of ImportCommand must find the dialog that the
// command opens.
class FileDlgActionFormTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        tmp = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                              QString::fromUtf8("/banläggning-XXXXXX"));
        QVERIFY(tmp->isValid());
        QDir d(tmp->path());
        // The files cover the kinds the tests need, and must exist before the form is made, as it
        // lists the folder when it is built.
        Write(d.filePath("banor.txt"), "*Banor\r\nH1;3400;120;31;32\r\n");
        // The keyword stands after a comment line and has more words behind it, yet the file must
        // still count as *Kontroller.
        Write(d.filePath("kontroller.txt"), "; kommentar\r\n*Kontroller ur tävling\r\n31;A\r\n");
        Write(d.filePath("kontroller 2.txt"), "*Kontroller\r\n");
        Write(d.filePath("rutbeskr.txt"), "*Rutbeskr=1\r\n");
        Write(d.filePath("bas1.txt"), "*Bas\r\n");
        Write(d.filePath("bas2.txt"), "*Bas\r\n");
        Write(d.filePath("readme.txt"), "no keyword line here\r\n");
        Write(d.filePath("noter.txt"), "nothing\r\n");
        // Has a known keyword but an ending outside the import filter, so only the filter for all
        // files shows it.
        Write(d.filePath("other.dat"), "*Banor\r\n");
        QVERIFY(d.mkdir("sub"));
        calls.clear();
        form = std::make_unique<TFileDlgActionForm>(
            nullptr, ImportChoiceCaption, ImportChoiceFilter, ImportSortTable, ImportOnceOnly,
            NativePath::FromSystem(QFile::encodeName(tmp->path()).toStdString()),
            [this](const std::string& dir, const std::string& name, int i, int n) {
                // Nothing is imported here. The recorded calls show which files would run, and in
                // what order.
                calls.push_back({dir, name, i, n});
            });
    }
    void cleanup() { form.reset(); }

    void controlsCarryTheirNamesTextsAndHints() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Import"));
        const char* names[] = {"editDir",      "DriveComboBox1",  "DirectoryListBox1",
                               "FileListBox1", "FilterComboBox1", "ActionFilesList",
                               "IncludeBtn",   "excludeBtn",      "excludeAllBtn",
                               "btnOK",        "btnCancel",       "StatusBar1"};
        for (const char* n : names) QVERIFY2(form->findChild<QWidget*>(n), n);
        QCOMPARE(form->IncludeBtn->text(), QStringLiteral(">"));
        QCOMPARE(form->excludeBtn->text(), QStringLiteral("<"));
        QCOMPARE(form->excludeAllBtn->text(), QStringLiteral("<<"));
        QCOMPARE(CaptionText(form->btnOK->text()), QStringLiteral("OK"));
        QCOMPARE(CaptionText(form->btnCancel->text()), QStringLiteral("Avbryt"));
        QVERIFY(form->DirectoryListBox1->toolTip().startsWith("mappar med systemattribut"));
        QVERIFY(form->FileListBox1->toolTip().startsWith(QString::fromUtf8("dubbelklicka för")));
        QCOMPARE(form->FilterComboBox1->count(), 2);
        QCOMPARE(form->FilterComboBox1->itemText(0), QStringLiteral("import/export"));
        QCOMPARE(form->FilterComboBox1->itemText(1), QStringLiteral("Alla filer (*.*)"));
        QCOMPARE(form->editDir->text(), tmp->path());
        // The kinds allowed once, each as its two digits and a star. 05 is *Bas and 99 a file of
        // no known kind, while 07, *Kontroller, is absent and may be chosen twice.
        QCOMPARE(form->notallowed.Str(), std::string("05*17*16*15*99*"));
        QVERIFY(form->FileListBox1->selectionMode() == QAbstractItemView::ExtendedSelection);
        QVERIFY(form->ActionFilesList->selectionMode() == QAbstractItemView::ExtendedSelection);

        // An empty caption falls back to the form's own title. The action may be null as long as
        // nothing is run.
        TFileDlgActionForm plain(nullptr, "", "", "", "", NativePath::FromSystem("/"), nullptr);
        QCOMPARE(plain.windowTitle(), QString::fromUtf8("välj filer"));
    }

    void fileListShowsTheFilesOfTheFilter() {
        QStringList files = Texts(form->FileListBox1);
        QVERIFY(files.contains("banor.txt"));
        QVERIFY(!files.contains("other.dat"));
        QVERIFY(!files.contains("sub"));
        form->FilterComboBox1->setCurrentIndex(1);
        QVERIFY(Texts(form->FileListBox1).contains("other.dat"));
    }

    void eventAndXmlFilesAreListedAndKnownByTheirContent() {
        QDir d(tmp->path());
        Write(d.filePath("lopp.ppen"), "<?xml version=\"1.0\"?>\n<course-scribe-event/>\n");
        Write(d.filePath("banor.xml"), "<?xml version=\"1.0\"?>\n<CourseData/>\n");
        // An event file named as a text file is one all the same.
        Write(d.filePath("lopp2.txt"), "<course-scribe-event>\n</course-scribe-event>\n");
        // The files above were written after the form had listed the folder. Changing the filter
        // and back reads it again, while setting index 0 alone would be no change and give no
        // signal.
        form->FilterComboBox1->setCurrentIndex(1);
        form->FilterComboBox1->setCurrentIndex(0);
        const QStringList files = Texts(form->FileListBox1);
        QVERIFY(files.contains("lopp.ppen"));
        QVERIFY(files.contains("banor.xml"));
        Add({"lopp.ppen", "banor.xml", "lopp2.txt", "banor.txt"});
        // The entries stand by kind number and not in the order added: banor.txt was named last
        // but has 08 and comes first. The number follows the content, so lopp2.txt gets 20 like
        // lopp.ppen.
        QCOMPARE(Texts(form->ActionFilesList),
                 QStringList({"08 *Banor...... banor.txt", "19 *IOF-XML.... banor.xml",
                              "20 *PPEN....... lopp.ppen", "20 *PPEN....... lopp2.txt"}));
    }

    void filesChosenInTheWrongOrderRunInTheOrderOfTheirKinds() {
        // Added one at a time as 08, 07, 03, the reverse of the order they must run in.
        for (const char* f : {"banor.txt", "kontroller.txt", "rutbeskr.txt"}) Add({f});
        QCOMPARE(Texts(form->ActionFilesList),
                 QStringList({"03 *Rutbeskr... rutbeskr.txt", "07 *Kontroller. kontroller.txt",
                              "08 *Banor...... banor.txt"}));
        // Execute blocks until the window closes, so the click is queued first and is handled once
        // Execute runs its event loop.
        QTimer::singleShot(0, form->btnOK, &QPushButton::click);
        QVERIFY(form->Execute());
        QCOMPARE(int(calls.size()), 3);
        const char* want[] = {"rutbeskr.txt", "kontroller.txt", "banor.txt"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(calls[size_t(i)].name, std::string(want[i]));
            // The action counts from 1, so the three calls read 1 of 3, 2 of 3 and 3 of 3.
            QCOMPARE(calls[size_t(i)].i, i + 1);
            QCOMPARE(calls[size_t(i)].n, 3);
            QCOMPARE(calls[size_t(i)].dir, form->Directory());
        }
        QCOMPARE(form->ActionFilesList->count(), 0);
    }

    // One file is chosen, so the empty call list is due to Cancel and not to an empty choice.
    void cancelRunsNothing() {
        Add({"banor.txt"});
        QTimer::singleShot(0, form->btnCancel, &QPushButton::click);
        QVERIFY(!form->Execute());
        QVERIFY(calls.empty());
    }

    void aSecondFileOfAOnceOnlyKindIsRefused() {
        Add({"bas1.txt"});
        Add({"bas2.txt"});
        // Both files are kind 05, so the second is turned away and the first stays. The status
        // line names the two.
        QCOMPARE(Texts(form->ActionFilesList), QStringList({"05 *Bas........ bas1.txt"}));
        QCOMPARE(form->StatusBar1->currentMessage(),
                 QString::fromUtf8("endast en förekomst tillåten: \"bas2.txt\" är av samma slag "
                                   "(*Bas) som \"bas1.txt\" i listan; ta bort den först"));
        // Kinds not named may occur twice; files of no known kind only once.
        Add({"kontroller.txt", "kontroller 2.txt"});
        // One *Bas and two *Kontroller make three.
        QCOMPARE(form->ActionFilesList->count(), 3);
        Add({"readme.txt"});
        Add({"noter.txt"});
        QStringList got = Texts(form->ActionFilesList);
        // readme.txt enters as kind 99 and makes four. noter.txt is also 99 and is refused, so the
        // last entry is still readme.txt.
        QCOMPARE(got.size(), 4);
        QCOMPARE(got.last(), QStringLiteral("99 ingen importfil, ta bort readme.txt"));
    }

    // The entry reads "07 *Kontroller. kontroller 2.txt", with blanks before the name as well as
    // in it. The action must get the name with its own blank kept.
    void aFileNameWithBlanksIsReadBackWhole() {
        Add({"kontroller 2.txt"});
        QTimer::singleShot(0, form->btnOK, &QPushButton::click);
        QVERIFY(form->Execute());
        QCOMPARE(int(calls.size()), 1);
        QCOMPARE(calls[0].name, std::string("kontroller 2.txt"));
    }

    void addingSelectsTheFirstChosenIndexAgain() {
        SelectFiles({"bas2.txt", "kontroller.txt"});
        // bas2.txt stands above kontroller.txt in the list, so its row is the first of the two
        // selected. After the add only that row is selected.
        int first = Row("bas2.txt");
        form->IncludeBtnClick();
        QCOMPARE(form->ActionFilesList->count(), 2);
        QCOMPARE(form->FileListBox1->selectedItems().size(), 1);
        QCOMPARE(form->FileListBox1->currentRow(), first);
        // Nothing selected: the first file is.
        form->FileListBox1->clearSelection();
        form->IncludeBtnClick();
        QCOMPARE(form->FileListBox1->currentRow(), 0);
    }

    // The list starts as rutbeskr, kontroller, banor. Removing index 1 moves banor up to index 1,
    // which becomes current. Removing that leaves one entry, so index 1 is out of range and 0 is
    // taken.
    void removingSelectsTheEntryAtTheFirstRemovedIndex() {
        Add({"banor.txt", "kontroller.txt", "rutbeskr.txt"});
        form->ActionFilesList->clearSelection();
        form->ActionFilesList->item(1)->setSelected(true);
        form->excludeBtnClick();
        QCOMPARE(form->ActionFilesList->count(), 2);
        QCOMPARE(form->ActionFilesList->currentRow(), 1);
        form->ActionFilesList->clearSelection();
        form->ActionFilesList->item(1)->setSelected(true);
        form->excludeBtnClick();
        QCOMPARE(form->ActionFilesList->currentRow(), 0);  // limited to the last entry
        form->excludeAllBtnClick();
        QCOMPARE(form->ActionFilesList->count(), 0);
        // With the chosen list empty there is nothing to remove, but the folder still has files to
        // add.
        QVERIFY(!form->excludeBtn->isEnabled());
        QVERIFY(!form->excludeAllBtn->isEnabled());
        QVERIFY(form->IncludeBtn->isEnabled());
    }

    // Entries hold bare names and the action gets the form's one directory, so names from the old
    // folder would not fit the new one.
    void changingTheDirectoryEmptiesTheChosenList() {
        Add({"banor.txt"});
        QVERIFY(form->excludeBtn->isEnabled());
        QListWidgetItem* sub = nullptr;
        for (int i = 0; i < form->DirectoryListBox1->count(); ++i)
            if (form->DirectoryListBox1->item(i)->text().trimmed() == "sub")
                sub = form->DirectoryListBox1->item(i);
        QVERIFY(sub);
        // The signal is sent directly, as the mouse gesture that activates an item depends on the
        // platform's style.
        emit form->DirectoryListBox1->itemActivated(sub);
        QCOMPARE(form->editDir->text(), QDir(tmp->path()).filePath("sub"));
        QCOMPARE(form->ActionFilesList->count(), 0);
        // The folder sub holds no files, so there is nothing to add either and both buttons are
        // off.
        QCOMPARE(form->FileListBox1->count(), 0);
        QVERIFY(!form->IncludeBtn->isEnabled());
        QVERIFY(!form->excludeBtn->isEnabled());
    }

    void typedDirectoryIsEnteredOnlyWhenItExists() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // On a real display the focus arrives with the window's activation.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->editDir->setFocus();
        form->editDir->setText(QDir(tmp->path()).filePath("sub"));
        QTest::keyClick(form->editDir, Qt::Key_Return);
        // Directory gives the program's text in code page 1252, while the edit field holds
        // Unicode. The ä in the folder name makes the two differ unless converted.
        QCOMPARE(form->Directory(), Utf8ToCp1252(QDir(tmp->path()).filePath("sub").toStdString()));
        QVERIFY(form->isVisible());  // Enter moved the lists and left the window open
        // A folder that does not exist is not entered, and the field goes back to the last one
        // that was.
        form->editDir->setText(QDir(tmp->path()).filePath("gone"));
        QTest::keyClick(form->editDir, Qt::Key_Return);
        QCOMPARE(form->editDir->text(), QDir(tmp->path()).filePath("sub"));
    }

    // The constructor cannot refuse a folder, so it falls back to the current directory of the
    // process.
    void aMissingDirectoryOpensTheCurrentOne() {
        TFileDlgActionForm f(nullptr, "", "", "", "", NativePath::FromSystem("/no/such/folder"),
                             nullptr);
        QCOMPARE(f.editDir->text(), QDir::currentPath());
    }

    void drivesOfferHomeAndTheRoot() {
        auto drives = TFileDlgActionForm::Drives();
        bool home = false, root = false;
        for (const auto& d : drives) {
            // The second part of each pair is the path. Home is compared in its clean form,
            // without a trailing slash or doubled ones.
            home = home || d.second == QDir::cleanPath(QDir::homePath());
            root = root || d.second == "/";
        }
        QVERIFY(home);
        QVERIFY(root);
        // The drive list names the root that holds the directory.
        QVERIFY(form->DriveComboBox1->currentIndex() >= 0);
    }

    void importCommandOpensInTheImportFolderAndKeepsTheConfirmedOne() {
        ResetProgram();
        // Holds the folder as the file system spells it, which ChangeDirectory needs through
        // NativePath. The setting holds the same folder in code page 1252, hence the conversions
        // in the comparisons.
        std::string start = QFile::encodeName(tmp->path()).toStdString();
        // The record keeps the program's text of the folder.
        SetFieldText(Program().Konfig.ImportDir, Utf8ToCp1252(start));
        std::string seen;
        // Into "sub", then OK with nothing chosen.
        QTimer::singleShot(0, [&] {
            // ImportCommand makes its own dialog, so it is reached as the active modal window from
            // a call queued beforehand.
            auto* dlg = qobject_cast<TFileDlgActionForm*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Import"));
            seen = dlg->Directory();
            dlg->ChangeDirectory(NativePath::FromSystem(start + "/sub"));
            dlg->btnOK->click();
        });
        // OK with no file chosen still counts as confirmed, and the folder the user moved to is
        // kept.
        QVERIFY(ImportCommand(nullptr));
        QCOMPARE(seen, Utf8ToCp1252(start));
        QCOMPARE(FieldText(Program().Konfig.ImportDir), Utf8ToCp1252(start + "/sub"));
        // Cancel keeps the folder as it was.
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<TFileDlgActionForm*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            // Moves away before cancelling, so a folder kept by mistake would show as "/" in the
            // setting.
            dlg->ChangeDirectory(NativePath::FromSystem("/"));
            dlg->btnCancel->click();
        });
        QVERIFY(!ImportCommand(nullptr));
        QCOMPARE(FieldText(Program().Konfig.ImportDir), Utf8ToCp1252(start + "/sub"));
        // The settings are shared by the whole program, so the import folder must not linger into
        // the next test.
        ResetProgram();
    }

    // The import command on a data folder and a file named with Swedish
    // letters: the list, the status line and the registers read as written.
    void importOfAFileWithSwedishLettersFromASwedishFolder() {
        ResetProgram();
        ResetMyMsg();
        QDir d(tmp->path());
        QVERIFY(d.mkdir(QString::fromUtf8("tävling")));
        const std::string data =
            Utf8ToCp1252(d.filePath(QString::fromUtf8("tävling")).toStdString());
        Write(d.filePath(QString::fromUtf8("kåntroller.txt")),
              "; kontroller för Åsa\r\n*Kontroller\r\n41,,41,,2.6\r\n");
        // As the folders are read from the settings, they are set before the course data is made.
        SetDataDirText(data);
        SetFieldText(Program().Konfig.ImportDir, Utf8ToCp1252(tmp->path().toStdString()));
        CourseDataInit({});
        QVERIFY(NewCourseData());
        QStringList listed;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<TFileDlgActionForm*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            // SelectFiles works on the member form, so the selection is made by hand in the
            // command's own dialog.
            for (int i = 0; i < dlg->FileListBox1->count(); ++i)
                dlg->FileListBox1->item(i)->setSelected(dlg->FileListBox1->item(i)->text() ==
                                                        QString::fromUtf8("kåntroller.txt"));
            dlg->IncludeBtnClick();
            listed = Texts(dlg->ActionFilesList);
            dlg->btnOK->click();
        });
        QVERIFY(ImportCommand(nullptr));
        QCOMPARE(listed, QStringList{QString::fromUtf8("07 *Kontroller. kåntroller.txt")});
        // The count is 3, one for each line of the file: the comment, the keyword and the control.
        // Only the first 24 characters are compared, which ends the text inside a word.
        QCOMPARE(QString::fromStdString(Cp1252ToUtf8(MyMsg().Str())).left(24),
                 QString::fromUtf8("Import/export av    3 ra"));
        int32_t rc = 0;
        bool exst = false, end = false;
        // The file writes 41, but the register is searched for " 41" with a leading blank.
        FixtSelect(Register::Kontr, FindRtn, " 41", rc, exst, end);
        QVERIFY(exst);
        // Unlike the other tests this one opens course data, and cleanup only drops the form, so
        // it closes the data itself.
        CloseCourseData();
        CourseDataDone();
        ResetProgram();
    }

private:
    // Gives -1 for a name that is not listed, which also happens when the current filter hides the
    // file.
    int Row(const QString& name) {
        for (int i = 0; i < form->FileListBox1->count(); ++i)
            if (form->FileListBox1->item(i)->text() == name) return i;
        return -1;
    }
    // Drops any earlier selection, so that just the named files are added. A name that is not
    // listed fails the test with that name as the message.
    void SelectFiles(const QStringList& names) {
        form->FileListBox1->clearSelection();
        for (const QString& n : names) {
            int r = Row(n);
            QVERIFY2(r >= 0, qPrintable(n));
            form->FileListBox1->item(r)->setSelected(true);
        }
    }
    // Adds through the form's own handler, so sorting, refusals and button states follow as they
    // would for a user.
    void Add(const QStringList& names) {
        SelectFiles(names);
        form->IncludeBtnClick();
    }

    // Declared before form, so that the form is destroyed first and the folder outlives it.
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<TFileDlgActionForm> form;
    std::vector<Call> calls;
};

QTEST_MAIN(FileDlgActionFormTest)
#include "filedlgactionform_test.moc"
