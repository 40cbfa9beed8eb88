/*
 * Checks the message boxes, from the kind a code stands for to the answer the caller gets. The
 * first test builds boxes without showing them, so title, buttons, icon and flags can be read
 * directly. The others call ShowMyMsg or ShowMsg, which block, so a handler that presses a button
 * is armed before each call.
 */
#include "ui/foundation/qtmessagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/mymsg.h"
#include "tests/ui/ui_test_support.h"
#include "ui/foundation/qtfoundationports.h"

using namespace bv::ui;

namespace {
// Presses a standard button by its role and not by its text, so the tests do not depend on the
// language of the buttons. Asking for a button the box lacks fails the test.
void Click(QWidget* modal, QMessageBox::StandardButton which) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    QAbstractButton* b = box->button(which);
    QVERIFY(b);
    b->click();
}
}  // namespace

class QtMessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallQtFoundationPorts(); }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }

    void eachKindHasItsTitleButtonsAndIcon() {
        struct {
            int code;
            const char* title;
            QMessageBox::StandardButtons buttons;
            QMessageBox::Icon icon;
        } cases[] = {
            {101, "??", QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon},
            {201, "info", QMessageBox::Ok, QMessageBox::Warning},
            {300, "error", QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
             QMessageBox::NoIcon},
            {400, "error", QMessageBox::Ok, QMessageBox::Critical},
        };
        for (auto& c : cases) {
            BoxKind kind = BoxKindOf(c.code);
            // The box has no parent, so the unique_ptr is its only owner.
            std::unique_ptr<QMessageBox> box(
                MakeMessageBox(kind, BoxTitle(kind), MyMsgStrng(Cp("Filåtkomst <b>")), nullptr));
            QCOMPARE(box->windowTitle(), QString(c.title));
            QCOMPARE(box->standardButtons(), c.buttons);
            QCOMPARE(box->icon(), c.icon);
            QCOMPARE(box->text(), QString::fromUtf8("Filåtkomst <b>"));
            // As plain text the <b> is shown letter by letter. With Qt's automatic format it could
            // be taken for markup.
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        }
    }

    void questionAnswersWithTheButtonPressed() {
        // ShowMyMsg takes its text from the shared MyMsg, so one setting serves both questions. No
        // gives false and Yes gives true.
        MyMsg() = Cp("Befintliga datafiler kommer att förstöras. OK?");
        WhenModal([](QWidget* m) { Click(m, QMessageBox::No); });
        QVERIFY(!ShowMyMsg(101));
        WhenModal([](QWidget* m) { Click(m, QMessageBox::Yes); });
        QVERIFY(ShowMyMsg(101));
        WhenModal([](QWidget* m) { Click(m, QMessageBox::Retry); });
        QCOMPARE(ShowMsg(300, "fel"), int(MsgRetry));
    }

    void boxIsOwnedByTheTopOwnerAndShowsRepairedText() {
        QWidget owner;
        owner.show();
        // The box takes its parent from the owner pushed here. The pop below must match it, or
        // later boxes would get a window that is gone.
        PushMsgOwner(&owner);
        QWidget* parent = nullptr;
        QString text;
        WhenModal([&](QWidget* m) {
            parent = m->parentWidget();
            text = qobject_cast<QMessageBox*>(m)->text();
            Click(m, QMessageBox::Ok);
        });
        // The byte 86 hex is å in the old DOS code pages, and the box must show it as such.
        QCOMPARE(ShowMsg(201, "p\x86 skivan"), int(MsgOk));
        PopMsgOwner();
        QCOMPARE(parent, &owner);
        QCOMPARE(text, QString::fromUtf8("på skivan"));
    }

    void otherStayOnTopWindowsStepDownWhileTheBoxIsUp() {
        QWidget tool;
        tool.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        tool.show();
        // Starts as true, so the test also fails if the handler never runs.
        bool onTopDuring = true;
        WhenModal([&](QWidget* m) {
            onTopDuring = tool.windowFlags() & Qt::WindowStaysOnTopHint;
            Click(m, QMessageBox::Ok);
        });
        ShowMsg(201, "info");
        QVERIFY(!onTopDuring);
        QVERIFY(tool.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(tool.isVisible());
    }
};

QTEST_MAIN(QtMessageBoxTest)
#include "qtmessagebox_test.moc"
