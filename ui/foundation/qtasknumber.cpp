/*
 * Builds a one-row dialog, runs it and hands back what was typed. Ask finds the edit field again
 * by its object name and converts its text to code page 1252. The caller's text changes only on
 * acceptance, and nothing here checks that it is a number.
 */
#include "ui/foundation/qtasknumber.h"

#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "foundation/codepage.h"
#include "ui/foundation/qtownerwidget.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {
constexpr int kWidthUnits = 190, kHeightUnits = 21;
}

QDialog* MakeAskNumberDialog(QWidget* parent, const allStrng& prompt, const allStrng& text,
                             int maxLength) {
    auto* dlg = new QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint);
    dlg->setObjectName("AskNumberDlg");
    dlg->setWindowModality(Qt::ApplicationModal);
    auto* label = new QLabel(ShownText(prompt.View()), dlg);
    label->setObjectName("lbPrompt");
    label->setTextFormat(Qt::PlainText);
    auto* edit = new QLineEdit(QString::fromStdString(Cp1252ToUtf8(text)), dlg);
    edit->setObjectName("edNumber");
    edit->setMaxLength(maxLength);
    edit->selectAll();
    QFontMetrics fm(edit->font());
    // Two zeros wider than the longest entry: maxLength 5 gives the width of seven.
    edit->setFixedWidth(fm.horizontalAdvance(QString(maxLength + 2, QChar('0'))));
    auto* row = new QHBoxLayout(dlg);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(label, 1);
    row->addWidget(edit);
    // Dialog units: a quarter of the average character width, an eighth of its height.
    QFontMetrics dfm(dlg->font());
    // With an average character width of 8 this is 190 * 8 / 4 = 380 pixels. The height leaves
    // room for the edit field and the 2 pixel margins above and below it.
    dlg->resize(kWidthUnits * dfm.averageCharWidth() / 4,
                std::max(kHeightUnits * dfm.height() / 8, edit->sizeHint().height() + 4));
    QObject::connect(edit, &QLineEdit::returnPressed, dlg, &QDialog::accept);
    return dlg;
}

bool QtAskNumber::Ask(void* parent, const allStrng& prompt, allStrng& text, int maxLength) {
    // The pointer turns null if the parent is destroyed during exec and takes the dialog along.
    QPointer<QDialog> dlg = MakeAskNumberDialog(OwnerWidget(parent), prompt, text, maxLength);
    bool ok = dlg->exec() == QDialog::Accepted;
    if (ok && dlg) {
        auto* edit = dlg->findChild<QLineEdit*>("edNumber");
        text = Utf8ToCp1252(edit->text().toStdString());
    }
    delete dlg;
    return ok;
}

}  // namespace bv::ui
