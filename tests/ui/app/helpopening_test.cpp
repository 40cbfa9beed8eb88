// The help entries open the user guide installed with the program, and say
// what to open by hand when the desktop cannot.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/program/opener.h"
#include "app/program/userguide.h"
#include "foundation/core.h"
#include "tests/support/corereset.h"
#include "tests/ui/ui_test_support.h"
#include "ui/app/mainform.h"
#include "ui/foundation/qtfoundationports.h"

using namespace bv::ui;

namespace {

// The desktop's handler replaced: remembers what it was asked to open.
class RecordingOpener : public OpenerPort {
public:
    // False plays a desktop that has nothing to open the address with; the address is recorded
    // either way.
    bool answer = true;
    QStringList opened;
    OpenerPortScope installed{this};
    bool Open(const std::string& address) override {
        opened << QString::fromStdString(address);
        return answer;
    }
};

// A main window whose user guide is the one given.
class GuideForm : public TMainForm {
public:
    explicit GuideForm(GuideLookup g) : guide(std::move(g)) {}
    GuideLookup guide;

protected:
    // The window asks this method where the guide lies, so the cases do not depend on a guide
    // installed on the machine.
    GuideLookup Guide() const override { return guide; }
};

// What the box said, closed from the keyboard (Return on its default button).
struct SeenBox {
    QString name, text;
    bool selectable = false;
};
// Call it before the action that opens the box: that action does not return until the box is
// closed, and the callback runs meanwhile. It writes through the reference, so seen must outlive
// the box.
void CatchBox(SeenBox& seen) {
    WhenModal([&seen](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        // The name is taken from whatever dialog appears, the text only from a QMessageBox;
        // another kind leaves text empty and the checks on it fail.
        seen.name = m->objectName();
        if (box) {
            seen.text = box->text();
            seen.selectable = box->textInteractionFlags() & Qt::TextSelectableByKeyboard;
        }
        QTest::keyClick(m, Qt::Key_Return);
    });
}

}  // namespace

class HelpOpeningTest : public QObject {
    Q_OBJECT
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    // The ä in the name puts a letter outside ASCII into each guide path, which the addresses and
    // the box text must carry unharmed.
    QTemporaryDir home{QDir::tempPath() + QString::fromUtf8("/Användare-XXXXXX")};
    QString guideDir() const { return home.path() + "/share/banvimaw32/guide"; }
    // The folder found comes first, then the places searched. The bin/guide place is never made;
    // it is there so that more than one place has to be listed when the guide is missing.
    GuideLookup installed() const {
        const std::string g = guideDir().toStdString();
        return {g, {home.path().toStdString() + "/bin/guide", g}};
    }

    static void trigger(QWidget& w, const char* name) {
        QAction* a = w.findChild<QAction*>(name);
        QVERIFY(a);
        a->trigger();
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        // The variables are set before the ports are installed, so that what reads them later
        // stays within the temporary home.
        setenv("HOME", home.path().toUtf8().constData(), 1);
        setenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8().constData(), 1);
        InstallQtFoundationPorts();
        QVERIFY(QDir().mkpath(guideDir()));
        for (const char* page : {"index.html", "borja-sahar.html"}) {
            QFile f(guideDir() + "/" + page);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Almost empty pages are enough, as the opener is replaced and nothing displays them.
            f.write("<html></html>\n");
        }
    }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }
    void init() { ResetCore(); }

    void bothHelpEntriesOpenTheirPageOfTheInstalledGuide() {
        RecordingOpener opener;
        GuideForm w(installed());
        trigger(w, "borjasahar");
        QTest::mouseClick(w.Label5, Qt::LeftButton);
        QCOMPARE(opener.opened.size(), 2);
        // Compared as QUrl, so it does not matter whether the ä of the folder is written as itself
        // or percent-encoded; the raw text is checked only for its scheme.
        QCOMPARE(QUrl(opener.opened[0]), QUrl::fromLocalFile(guideDir() + "/borja-sahar.html"));
        QCOMPARE(QUrl(opener.opened[1]), QUrl::fromLocalFile(guideDir() + "/index.html"));
        QVERIFY(opener.opened[0].startsWith("file:///"));
    }

    void theManualLinkOpensFromTheKeyboardToo() {
        RecordingOpener opener;
        GuideForm w(installed());
        QVERIFY(w.Label5->focusPolicy() & Qt::TabFocus);
        // Return and Space must each open the guide once, which makes two addresses in all.
        QTest::keyClick(w.Label5, Qt::Key_Return);
        QTest::keyClick(w.Label5, Qt::Key_Space);
        QCOMPARE(opener.opened.size(), 2);
        QCOMPARE(QUrl(opener.opened[1]), QUrl::fromLocalFile(guideDir() + "/index.html"));
    }

    void withoutABrowserABoxGivesThePathToOpenByHand() {
        RecordingOpener opener;
        opener.answer = false;
        GuideForm w(installed());
        SeenBox seen;
        CatchBox(seen);
        // Returns only after CatchBox has closed the box, so seen is filled when the checks start.
        trigger(w, "borjasahar");
        QCOMPARE(opener.opened.size(), 1);
        QCOMPARE(seen.name, QString("ByHandBox"));
        // The path must start a line of its own and be a plain path, not a file address, and the
        // text must be selectable so that it can be copied.
        QVERIFY2(seen.text.contains("\n" + guideDir() + "/borja-sahar.html"),
                 qPrintable(seen.text));
        QVERIFY(seen.text.contains(QString::fromUtf8("webbläsare")));
        QVERIFY(seen.selectable);
    }

    void aMissingGuideSaysWhereItWasLookedFor() {
        RecordingOpener opener;
        GuideLookup missing = installed();
        // An empty Folder means that no guide was found, while LookedIn keeps both places for the
        // message.
        missing.Folder.clear();
        GuideForm w(missing);
        SeenBox seen;
        CatchBox(seen);
        QTest::mouseClick(w.Label5, Qt::LeftButton);
        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(seen.name, QString("ByHandBox"));
        for (const std::string& place : missing.LookedIn)
            QVERIFY2(seen.text.contains(QString::fromStdString(place)), qPrintable(seen.text));
        QVERIFY(seen.text.contains(QString::fromUtf8("inte installerad")));
    }
};

QTEST_MAIN(HelpOpeningTest)
#include "helpopening_test.moc"
