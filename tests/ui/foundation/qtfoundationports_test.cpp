/*
 * Checks the number prompt and the cursor stack through the Qt ports, which stay installed for the
 * whole run. Each prompt is answered by a handler armed before AskNumber, since that call returns
 * only when the dialog has closed.
 */
#include "ui/foundation/qtfoundationports.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "foundation/asknumber.h"
#include "foundation/codepage.h"
#include "foundation/cursor.h"
#include "tests/ui/ui_test_support.h"

using namespace bv::ui;

class QtFoundationPortsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallQtFoundationPorts(); }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }

    void askNumberReturnsTheTypedNumberOrTheDefault() {
        QString prefilled;
        WhenModal([&](QWidget* m) {
            auto* edit = m->findChild<QLineEdit*>("edNumber");
            QVERIFY(edit);
            prefilled = edit->text();
            QCOMPARE(edit->maxLength(), 5);
            QVERIFY(m->windowFlags() & Qt::FramelessWindowHint);
            edit->setText("123");
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QCOMPARE(AskNumber(nullptr, allStrng(Cp("Antal kopior för utskrift")), 4), 123);
        QCOMPARE(prefilled, QString("4"));
        // Escape drops the typed 99 and gives back the default 4, where Return above gave the
        // typed 123.
        WhenModal([](QWidget* m) {
            auto* edit = m->findChild<QLineEdit*>("edNumber");
            edit->setText("99");
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        QCOMPARE(AskNumber(nullptr, allStrng("Antal"), 4), 4);
    }

    void cursorStackRestoresTheShapeBeforeTheWait() {
        // Empties the stack first, so that the pop must lead back to no override cursor at all.
        ResetCursorStack();
        PushCursor();
        SetCursor(CursorShape::Wait);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        PopCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(QtFoundationPortsTest)
#include "qtfoundationports_test.moc"
