/*
 * Builds the real main window in each test and checks its texts, message line, focus, layout and
 * stored scale. A temporary home directory stands in for the user's own; initTestCase sets the
 * environment variables before the ports are installed, so that settings and data are looked for
 * there. The program's state is global and outlives a window, so freshStart clears it before each
 * test. The scale test also calls it between two windows, which leaves the settings file as the
 * only way for the scale to get from one to the other.
 */
#include "ui/mainform.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "app/programinit.h"
#include "app/statushistory.h"
#include "foundation/codepage.h"
#include "foundation/msgowner.h"
#include "foundation/mymsg.h"
#include "ui/panelbar.h"
#include "ui/qtfoundationports.h"
#include "ui/qtprinterport.h"
#include "ui/updown.h"

namespace {
// The program keeps its texts in code page 1252 and Qt in Unicode; expected texts pass through
// UTF-8 so that å, ä and ö compare equal.
QString Q(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}
}  // namespace

class MainFormTest : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    // Lies under the XDG_CONFIG_HOME that initTestCase sets, so it is the test's own file.
    QString envFile() const { return home.path() + "/config/banvimaw32/banvimaw32.P32"; }

    // Clears the program state, the waiting message, the memory of the last message shown and the
    // owners of messages. Without the third, a test's first message could be dropped as a repeat
    // of the previous test's last.
    void freshStart() {
        ResetProgram();
        ResetMyMsg();
        ResetLastShownMsg();
        ResetMsgOwners();
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        setenv("HOME", home.path().toUtf8().constData(), 1);
        setenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8().constData(), 1);
        // A documents folder set on the machine would move the data directory away from Documents
        // under the temporary home, where the first test expects it.
        unsetenv("XDG_DOCUMENTS_DIR");
        InstallQtFoundationPorts();
        InstallQtPrinterPort();
    }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }
    void init() { freshStart(); }

    void startFillsTitleStatusBarsAndFirstMessage() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        QCOMPARE(w.windowTitle(), QString("banvimaw32 250117 2024 linux"));
        QCOMPARE(w.datadirstatusbar->panelText(0), QString("databibliotek"));
        QCOMPARE(w.datadirstatusbar->panelText(1), home.path() + "/Documents/banvimaw32/data");
        KonfigRec& k = Program().Konfig;
        QCOMPARE(w.PrEnvStatusbar->panelText(0), QString::fromUtf8("rapportinställningar"));
        QCOMPARE(w.PrEnvStatusbar->panelText(1), Q(k.ReportSettingName(k.ReportSetNo).Str()));
        // If both sides of the comparison above were empty it would still pass, so the name must
        // also have a text.
        QVERIFY(!w.PrEnvStatusbar->panelText(1).isEmpty());
        QCOMPARE(w.etikettenvstatusbar->panelText(1), Q(k.LabelSettingName(k.LabelSetNo).Str()));
        QVERIFY(!w.etikettenvstatusbar->panelText(1).isEmpty());
        QCOMPARE(w.datastatusbar->panelText(1), QString("<Inaktiva datafiler>"));
        QCOMPARE(w.emainstatusbar1->panelText(0), Q(SignatureLine()));
        QVERIFY(w.emainstatusbar1->panelText(1).isEmpty());
        // Owners are kept as plain void pointers. The window is cast to QWidget first because the
        // address of a base class may differ from that of the whole object.
        QCOMPARE(TopMsgOwner(), static_cast<void*>(static_cast<QWidget*>(&w)));
        // The backgrounds are numbered from 1 to 11 while the array counts from 0, hence the - 1
        // below.
        QVERIFY(w.ShownBackground() >= 1 && w.ShownBackground() <= 11);
        // The window has not been shown, so isVisible would be false; isVisibleTo asks whether the
        // picture would show along with the window.
        QVERIFY(w.bg_mainframe[size_t(w.ShownBackground() - 1)]->isVisibleTo(&w));
        QCOMPARE(w.menuBar()->actions().last(), w.emainformmenu->menuAction());
        QVERIFY(!w.emainformmenu->isEnabled());  // no registers open
    }

    void messagesShiftRightAndRepeatsAreShownOnce() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        w.show();
        const QString signature = w.emainstatusbar1->panelText(0);
        MyMsg() = "andra";
        // Called twice with the same text: a repeat that was not dropped would push the signature
        // on to panel 2.
        w.xMyMsgUpdate();
        w.xMyMsgUpdate();
        QCOMPARE(w.emainstatusbar1->panelText(0), QString("andra"));
        QCOMPARE(w.emainstatusbar1->panelText(1), signature);
        QVERIFY(w.emainstatusbar1->panelText(2).isEmpty());
        w.doStatusBar("tredje");
        w.doStatusBar(MyMsgStrng("fjärde"_cp));
        // An empty text is no message and moves nothing. The two before it each pushed the row one
        // step right, so it now reads fjärde, tredje, andra.
        w.doStatusBar("");
        QCOMPARE(w.emainstatusbar1->panelText(0), QString::fromUtf8("fjärde"));
        QCOMPARE(w.emainstatusbar1->panelText(1), QString("tredje"));
        QCOMPARE(w.emainstatusbar1->panelText(2), QString("andra"));
        const int bw = w.emainstatusbar1->width();
        // The newest message gets two quarters of the bar and the next one quarter, each quarter
        // rounded down: at 545 pixels 545 / 4 = 136, which gives 272 and 136.
        QCOMPARE(w.emainstatusbar1->panelWidth(0), 2 * (bw / 4));
        QCOMPARE(w.emainstatusbar1->panelWidth(1), bw / 4);
    }

    void hintStandsInTheMessageLineWhileTheMouseRestsOnAControl() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        const QString newest = w.emainstatusbar1->panelText(0);
        // Qt sends this event when the mouse enters a control with a status tip, and one with an
        // empty tip when it leaves. The test sends both itself and needs no real mouse.
        QStatusTipEvent over(w.buttonKonfig->statusTip());
        QApplication::sendEvent(&w, &over);
        QCOMPARE(w.emainstatusbar1->panelText(0),
                 QString("konfigurera skrivare, fonter, etiketter mm"));
        QStatusTipEvent left{QString()};
        QApplication::sendEvent(&w, &left);
        // The hint only covered the newest message and did not push it right as a new message
        // would.
        QCOMPARE(w.emainstatusbar1->panelText(0), newest);
    }

    void quitButtonHasTheFocusAndClosesTheWindow() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.quitbutton->text(), QString("avsluta"));
        QCOMPARE(w.quitbutton->toolTip(), QString("avluta programmet"));
        QCOMPARE(QApplication::focusWidget(), w.quitbutton);
        QTest::mouseClick(w.quitbutton, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void designedSizeAndPlacesAtFullScale() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        QCOMPARE(w.centralWidget()->size(), QSize(545, 312));
        QCOMPARE(w.datadirstatusbar->geometry().topLeft(), QPoint(0, 64));
        QCOMPARE(w.datadirstatusbar->width(), 545);
        QCOMPARE(w.datadirstatusbar->panelWidth(0), 200);
        QCOMPARE(w.quitbutton->x(), 450);
        QCOMPARE(w.Label5->text(), QString("manual: olvima"));
        QCOMPARE(w.UpDown1->position(), 100);
        QCOMPARE(w.EditFormScale->text(), QString("100"));
        // a wider window stretches the bars and keeps the quit button at the right edge
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(w.width() + 100, w.height() + 20);
        // The resize reaches the window through the event loop, so the width is waited for; the
        // places checked after it depend on it.
        QTRY_COMPARE(w.centralWidget()->width(), 645);
        QCOMPARE(w.datadirstatusbar->width(), 645);
        QCOMPARE(w.datadirstatusbar->y(), 64);
        QCOMPARE(w.quitbutton->x(), 550);
        QCOMPARE(w.quitbutton->y(), 258 + 20);
        QCOMPARE(w.buttonDataLib->x(), 16);
        // The bar is 19 high and keeps to the bottom edge: 312 + 20 - 19 = 313.
        QCOMPARE(w.emainstatusbar1->geometry(), QRect(0, 312 + 20 - 19, 645, 19));
    }

    void storedScaleEnlargesTheWindowAndIsSavedAgain() {
        {
            TMainForm first;
            QVERIFY(first.FormCreate());
        }
        QFile f(envFile());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The scale is patched at a fixed place in the file, so the size is checked first: a
        // changed layout fails here instead of having two wrong bytes overwritten.
        QCOMPARE(f.size(), qint64(317112));
        const int16_t scale = 150;
        f.seek(60224);
        f.write(reinterpret_cast<const char*>(&scale), 2);
        f.close();
        // Forgets the scale held in memory, so that the second window can have its 150 only from
        // the file.
        freshStart();
        {
            TMainForm w;
            QVERIFY(w.FormCreate());
            QCOMPARE(Program().FormScale, 150);
            QCOMPARE(w.UpDown1->position(), 150);
            // 545 x 1.5 = 817.5 is rounded up to 818, and 312 x 1.5 = 468.
            QCOMPARE(w.centralWidget()->size(), QSize(818, 468));
            QCOMPARE(w.quitbutton->x(), 675);
            // One step is 10, from 150 to 160. The file is read only after the block has ended and
            // the window is gone.
            w.UpDown1->stepUp();
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        f.seek(60224);
        int16_t saved = 0;
        f.read(reinterpret_cast<char*>(&saved), 2);
        QCOMPARE(saved, int16_t(160));
    }
};

QTEST_MAIN(MainFormTest)
#include "mainform_test.moc"
