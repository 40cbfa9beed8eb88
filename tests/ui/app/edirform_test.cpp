/*
 * Checks the directory dialog against a small home tree in a temporary folder. The dialog keeps
 * the current choice in sdir and the directory it was opened with in tmpdir; the tree and the
 * drive list both change sdir at once, and cancelling brings the start directory back. The last
 * test goes through DirectoryChoice, which runs the dialog modally and returns the path, or an
 * empty one after a cancel.
 */
#include "ui/app/edirform.h"

#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "app/program/programinit.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "tests/ui/ui_test_support.h"
#include "ui/foundation/panelbar.h"

using namespace bv::ui;

class EdirFormTest : public QObject {
    Q_OBJECT
    QTemporaryDir root{QDir::tempPath() + QString::fromUtf8("/Användare Öst-XXXXXX")};
    // Takes a UTF-8 path relative to the root and gives the full path in UTF-8 bytes.
    std::string path(const char* sub) const {
        return (root.path() + "/" + QString::fromUtf8(sub)).toStdString();
    }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath("home/Dokument/banor"));
        QVERIFY(QDir(root.path()).mkpath("home/tävling"));
        // Both variables are set before any dialog exists, since the drive list is expected to
        // start with these two folders.
        setenv("HOME", path("home").c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", path("home/Dokument").c_str(), 1);
    }
    void init() {
        // Runs before every test, so an error message left by one cannot satisfy the check in
        // another.
        ResetProgram();
        ResetMyMsg();
    }

    void opensOnTheStartDirectoryWithTitleHintAndDrives() {
        Tedatadir d(nullptr, Cp("Välj bibliotek"), path("home/Dokument/banor"));
        QCOMPARE(d.windowTitle(), QString::fromUtf8("Välj bibliotek"));
        QCOMPARE(d.toolTip(), QString::fromUtf8("väljer biblioteket som  är öppnat"));
        QCOMPARE(d.sdir, path("home/Dokument/banor"));
        QCOMPARE(d.tmpdir, d.sdir);
        QCOMPARE(d.TreeDirectory(), d.sdir);
        QStringList drives;
        for (int i = 0; i < d.DriveComboBox1->count(); ++i)
            drives << d.DriveComboBox1->itemData(i).toString();
        // Only the first three entries are compared, so whatever else the machine lists after them
        // does not matter.
        QCOMPARE(drives.mid(0, 3),
                 (QStringList{QString::fromStdString(path("home")),
                              QString::fromStdString(path("home/Dokument")), "/"}));
        // the drive that holds the directory most closely is the one shown
        QCOMPARE(d.DriveComboBox1->currentIndex(), 1);
        QCOMPARE(d.StatusBar1->panelCount(), 1);
        QCOMPARE(CaptionText(d.OKBtn->text()), QString("OK"));
    }

    void aStartDirectoryThatIsGoneStartsWithoutADirectory() {
        Tedatadir d(nullptr, "x", path("home/borta"));
        // The missing directory leaves sdir empty, while tmpdir still holds the path that was
        // asked for.
        QVERIFY(d.sdir.empty());
        QCOMPARE(d.tmpdir, path("home/borta"));
    }

    void okTakesTheTreesDirectoryAndCancelTheStartDirectory() {
        Tedatadir d(nullptr, "x", path("home/Dokument/banor"));
        d.SetTreeDirectory(path("home/tävling"));
        QCOMPARE(d.sdir, path("home/tävling"));
        // "home/tävling" lies under home but not under Dokument, so the closest drive is entry 0,
        // where the start directory gave entry 1.
        QCOMPARE(d.DriveComboBox1->currentIndex(), 0);
        d.accept();
        QCOMPARE(d.sdir, path("home/tävling"));
        QCOMPARE(d.result(), int(QDialog::Accepted));

        Tedatadir c(nullptr, "x", path("home/Dokument/banor"));
        c.SetTreeDirectory(path("home/tävling"));
        c.reject();
        QCOMPARE(c.sdir, path("home/Dokument/banor"));
    }

    void choosingADriveTakesItsRoot() {
        Tedatadir d(nullptr, "x", path("home/Dokument/banor"));
        // The signal is emitted by hand, as changing the index from code would not send activated.
        // Entry 2 is "/".
        d.DriveComboBox1->activated(2);
        QCOMPARE(d.sdir, std::string("/"));
        QCOMPARE(d.TreeDirectory(), std::string("/"));
    }

    void aDirectoryThatCannotBeShownPutsItsErrorInTheStatusMessage() {
        // Permission bits do not stop root from reading, so the error would not arise.
        if (geteuid() == 0) QSKIP("root reads every directory");
        QVERIFY(QDir(root.path()).mkpath("home/stängd"));
        QFile::setPermissions(QString::fromStdString(path("home/stängd")), QFile::Permissions());
        Tedatadir d(nullptr, "x", path("home/stängd"));
        // The rights come back as soon as the constructor has met the closed directory, and before
        // the checks, since a failing check leaves the function at once and the temporary folder
        // must still be removable.
        QFile::setPermissions(QString::fromStdString(path("home/stängd")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QString::fromStdString(Cp1252ToUtf8(MyMsg().Str()))
                    .endsWith(" \"" + QString::fromStdString(path("home/stängd")) + "\""));
        QVERIFY(d.StatusBar1->panelText(0).contains("home/"));
    }

    void theChoiceReturnsEmptyAfterCancel() {
        // The timer is queued before the modal call and fires inside the dialog's own event loop;
        // without it the call would wait for a user.
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<Tedatadir*>(QApplication::activeModalWidget())) d->reject();
        });
        QCOMPARE(DirectoryChoice(nullptr, "x", NativePath::FromSystem(path("home"))).Bytes(),
                 std::string());
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<Tedatadir*>(QApplication::activeModalWidget())) d->accept();
        });
        // Accepting without touching the tree returns the start directory.
        QCOMPARE(DirectoryChoice(nullptr, "x", NativePath::FromSystem(path("home"))).Bytes(),
                 path("home"));
    }
};

QTEST_MAIN(EdirFormTest)
#include "edirform_test.moc"
