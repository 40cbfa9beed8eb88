/*
 * Drives nested progress counters through OpenCounter, SetCounterLine and CloseCounter, and checks
 * the TCountForm windows that result. The forms are not handed back by those calls, so the tests
 * look them up among the application's top-level widgets. The counter nesting, the cursor and the
 * form scale are program-wide state, which is why the ports are installed before the first case
 * and counters and cursor are reset after each one.
 */
#include "ui/foundation/countform.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "app/program/programinit.h"
#include "foundation/counter.h"
#include "foundation/cursor.h"
#include "tests/ui/ui_test_support.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/qtfoundationports.h"

using namespace bv::ui;

namespace {
QList<TCountForm*> OpenForms() {
    QList<TCountForm*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TCountForm*>(w)) out << f;
    return out;
}
// The open form with the highest count, which is the deepest nesting level; null when no form is
// open.
TCountForm* Innermost() {
    TCountForm* in = nullptr;
    for (TCountForm* f : OpenForms())
        if (!in || f->count > in->count) in = f;
    return in;
}
}  // namespace

class CountFormTest : public QObject {
    Q_OBJECT
    QWidget* owner = nullptr;
private slots:
    void initTestCase() {
        InstallQtFoundationPorts();
        InstallQtCounterPort();
        Program().FormScale = 100;
        owner = new QWidget;
        owner->resize(545, 312);
        owner->show();
    }
    void cleanupTestCase() {
        delete owner;
        RemoveQtFoundationPorts();
    }
    // Runs after a failed case too, so counters left open there do not nest under the next case's.
    void cleanup() {
        ResetCounters();
        SetCursor(CursorShape::Default);
    }

    void oneLineCounterShowsItsCaptionAndOneBar() {
        OpenCounter(owner, 3, "kopierar");
        TCountForm* f = Innermost();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("kopierar"));
        // The height shrinks by seven rows of 32 pixels: 300 - 224 = 76. The second bar then
        // starts at or below the bottom edge, out of sight.
        QCOMPARE(f->size(), QSize(509, 300 - 7 * 32));
        QVERIFY(f->bar(0)->geometry().bottom() < f->height());
        QVERIFY(f->bar(1)->geometry().top() >= f->height());
        QVERIFY(!f->cancelButton()->isVisible());
        SetCounterLine(2, "fil 1");
        QCOMPARE(f->bar(0)->panelText(0), QString("fil 1"));
        SetCounterLine(1, "fil 2");
        QCOMPARE(f->bar(0)->panelText(0), QString("fil 2"));
        CloseCounter();
        QVERIFY(OpenForms().isEmpty());
    }

    void outermostCounterDisablesItsOwnerAndShowsTheHourglass() {
        OpenCounter(owner, 4, "a");
        QVERIFY(!owner->isEnabled());
        QCOMPARE(CurrentCursor(), CursorShape::Wait);
        OpenCounter(owner, 4, "b");
        // Closing the inner counter must leave the owner disabled, since the outer one is still
        // running.
        CloseCounter();
        QVERIFY(!owner->isEnabled());
        CloseCounter();
        QVERIFY(owner->isEnabled());
        QCOMPARE(CurrentCursor(), CursorShape::Default);
    }

    void fifthNestedOpenShowsNothing() {
        for (int i = 1; i <= 4; ++i) OpenCounter(owner, 5, QString("c%1").arg(i).toStdString());
        QCOMPARE(OpenForms().size(), 4);
        OpenCounter(owner, 5, "c5");
        QCOMPARE(OpenForms().size(), 4);
        TCountForm* fourth = Innermost();
        QCOMPARE(fourth->count, 4);
        // While the fifth level is open its lines reach no form, not even the fourth.
        SetCounterLine(2, "unseen");
        for (TCountForm* f : OpenForms()) QVERIFY(f->bar(0)->panelText(0).isEmpty());
        // This close pairs with the fifth open, so no window goes; the fourth level then receives
        // lines again.
        CloseCounter();
        QCOMPARE(OpenForms().size(), 4);
        SetCounterLine(3, "seen");
        QCOMPARE(fourth->bar(1)->panelText(0), QString("seen"));
        for (int i = 0; i < 4; ++i) CloseCounter();
        QVERIFY(OpenForms().isEmpty());
    }

    void escapePressesAvbrytAndFreezesTheLines() {
        OpenCancelCounter(owner, 4, "importerar");
        TCountForm* f = Innermost();
        QVERIFY(f->cancelButton()->isVisible());
        QCOMPARE(CaptionText(f->cancelButton()->text()), QString("avbryt"));
        QCOMPARE(CurrentCursor(), CursorShape::Default);  // no hourglass with a cancel button
        SetCounterLine(2, "rad 1");
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(CounterCancelled());
        QVERIFY(f->AbortedCounter());
        SetCounterLine(2, "rad 2");
        QCOMPARE(f->bar(0)->panelText(0), QString("rad 1"));
        CloseCounter();
        // The cancelled state outlives the close, so a caller can still ask afterwards; the next
        // open clears it.
        QVERIFY(CounterCancelled());
        OpenCounter(owner, 4, "next");
        QVERIFY(!CounterCancelled());
        CloseCounter();
    }

    void scaledCounterGrowsWithTheWindowScale() {
        Program().FormScale = 150;
        OpenCounter(owner, 10, "stor");
        TCountForm* f = Innermost();
        // At 150 percent 509 x 300 becomes 763.5 x 450, with the width rounded up to 764.
        QCOMPARE(f->size(), QSize(764, 450));
        QCOMPARE(f->bar(7)->geometry(), QRect(12, 408, 746, 35));
        CloseCounter();
        Program().FormScale = 100;
    }
};

QTEST_MAIN(CountFormTest)
#include "countform_test.moc"
