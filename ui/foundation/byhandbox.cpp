/*
 * Shows a modal warning with the lead text above a list of lines. OpenOrTellByHand is the way in
 * for callers with a target: it tries the desktop first and builds the box from what the target
 * says to open by hand.
 */
#include "ui/foundation/byhandbox.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "app/program/opener.h"
#include "foundation/beep.h"
#include "foundation/msgbox.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

void ShowByHandBox(QWidget* parent, const QString& title, const QString& lead,
                   const QStringList& lines) {
    QMessageBox box(parent);
    box.setObjectName("ByHandBox");
    box.setWindowTitle(title);
    box.setIcon(QMessageBox::Warning);
    // Qt guesses the format of message text by default; plain text keeps a path holding < or &
    // from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(lead + "\n\n" + lines.join('\n'));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(Sv::tr("&OK"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void OpenOrTellByHand(QWidget* parent, const OpenTarget& target) {
    if (OpenOnDesktop(target)) return;
    ShortBeep();
    ShowByHandBox(parent, ShownText(BoxTitle(BoxKind::Notice).View()),
                  ShownText(UnopenedLead(target)),
                  {QtPathOf(NativePath::FromSystem(target.ByHand))});
}

}  // namespace bv::ui
