/*
 * Shows a message box for the core and turns the clicked button into one of the core's answer
 * numbers. Ask has MakeMessageBox build the box from the look of its kind, lowers other
 * stay-on-top windows while it runs, and maps the button through AnswerOfButton. The answer for an
 * unanswered box is set beforehand and replaced only by a click.
 */
#include "ui/foundation/qtmessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "foundation/codepage.h"
#include "ui/foundation/qtownerwidget.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {
struct KindLook {
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default;
    QMessageBox::Icon Icon;
};

// Question and Error carry no icon. A kind not named here gets a warning icon and a lone OK
// button.
KindLook LookOf(BoxKind kind) {
    switch (kind) {
        case BoxKind::Question:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::NoIcon};
        case BoxKind::Error:
            return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
                    QMessageBox::Abort, QMessageBox::NoIcon};
        case BoxKind::Fatal:
            return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Critical};
        default:
            return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning};
    }
}

// The program speaks its chosen language whatever the desktop's language is.
void ChosenButtonTexts(QMessageBox* box) {
    // QT_TRANSLATE_NOOP only marks the Swedish texts for the translation tools; the lookup happens
    // in the loop below, each time a box is built.
    static const struct {
        QMessageBox::StandardButton Button;
        const char* Text;
    } kTexts[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("Sv", "&OK")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Sv", "&Avbryt")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("Sv", "&Ja")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("Sv", "&Nej")},
        {QMessageBox::Abort, QT_TRANSLATE_NOOP("Sv", "&Avbryt")},
        {QMessageBox::Retry, QT_TRANSLATE_NOOP("Sv", "&Försök igen")},
        {QMessageBox::Ignore, QT_TRANSLATE_NOOP("Sv", "&Ignorera")},
    };
    // button() returns null for a standard button this box does not have, so one table serves
    // every kind.
    for (const auto& t : kTexts)
        if (QAbstractButton* b = box->button(t.Button)) b->setText(Sv::tr(t.Text));
}

// While the box is up, no other window of the application may stay above it:
// the other stay-on-top windows lose the hint and get it back afterwards.
class TopmostDemotion {
public:
    explicit TopmostDemotion(const QWidget* box) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Hidden windows are left out, since the show() below would bring them up.
            if (w == box || !w->isVisible() || !(w->windowFlags() & Qt::WindowStaysOnTopHint))
                continue;
            demoted_.emplace_back(w);
            w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
            w->show();  // a change of window flags hides the window
        }
    }
    // Runs when the scope in Ask ends, and skips windows destroyed in the meantime.
    ~TopmostDemotion() {
        for (const QPointer<QWidget>& w : demoted_) {
            if (!w) continue;
            w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            w->show();
        }
    }

private:
    // The windows that lost the hint, held by guarded pointers because events still run while the
    // box is up.
    std::vector<QPointer<QWidget>> demoted_;
};
}  // namespace

// The caller deletes the box: with no live owner and no active window it has no parent to do so.
QMessageBox* MakeMessageBox(BoxKind kind, const allStrng& title, const MyMsgStrng& text,
                            void* owner) {
    KindLook look = LookOf(kind);
    auto* box = new QMessageBox(OwnerWidget(owner));
    box->setObjectName("MessageBox");
    box->setWindowTitle(ShownText(title.View()));
    // Plain text keeps a message containing characters such as < from being read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(ShownText(text.View()));
    box->setIcon(look.Icon);
    box->setStandardButtons(look.Buttons);
    box->setDefaultButton(look.Default);
    ChosenButtonTexts(box);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return box;
}

int AnswerOfButton(int standardButton) {
    switch (standardButton) {
        case QMessageBox::Ok:
            return MsgOk;
        case QMessageBox::Cancel:
            return MsgCancel;
        case QMessageBox::Abort:
            return MsgAbort;
        case QMessageBox::Retry:
            return MsgRetry;
        case QMessageBox::Ignore:
            return MsgIgnore;
        case QMessageBox::Yes:
            return MsgYes;
        case QMessageBox::No:
            return MsgNo;
        default:
            return MsgCancel;
    }
}

int QtMessageBox::Ask(BoxKind kind, const allStrng& title, const MyMsgStrng& text, void* owner) {
    // The owner may go away while the box runs; the box goes with it then.
    QPointer<QMessageBox> box = MakeMessageBox(kind, title, text, owner);
    // Stands if the box ends without a clicked button or is destroyed with its owner.
    int answer = UnansweredAnswer(kind);
    {
        // The block gives the other windows their hint back after exec returns and before the box
        // is deleted.
        TopmostDemotion demotion(box);
        box->exec();
        if (box && box->clickedButton())
            answer = AnswerOfButton(box->standardButton(box->clickedButton()));
    }
    delete box;
    return answer;
}

}  // namespace bv::ui
