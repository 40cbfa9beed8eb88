/*
 * Draws a row of text panels and lets the user read a text that does not fit. The geometry comes
 * from panelRect, and textRect narrows it to the room for letters; painting, hit testing and the
 * cut test share these two, so what counts as cut agrees with what is drawn elided. A tooltip
 * event or a left click goes from point to panel through panelAt, then through panelCut, before
 * the whole text is shown.
 */
#include "ui/foundation/panelbar.h"

#include <QHelpEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "ui/foundation/uitext.h"

namespace bv::ui {

TPanelBar::TPanelBar(int panels, QWidget* parent) : QWidget(parent) {
    if (panels < 1) panels = 1;
    for (int i = 0; i < panels; ++i) {
        Texts << QString();
        Widths << 50;
    }
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

QString TPanelBar::panelText(int i) const {
    return i >= 0 && i < Texts.size() ? Texts[i] : QString();
}

void TPanelBar::setPanelText(int i, const QString& text) {
    if (i < 0 || i >= Texts.size() || Texts[i] == text) return;
    Texts[i] = text;
    update();
}

int TPanelBar::panelWidth(int i) const {
    if (i < 0 || i >= Widths.size()) return 0;
    // The last panel's stored width is not used; it reports what the bar has left over.
    if (i == Widths.size() - 1) return std::max(0, width() - panelRect(i).left());
    return Widths[i];
}

void TPanelBar::setPanelWidth(int i, int width) {
    if (i < 0 || i >= Widths.size()) return;
    Widths[i] = std::max(0, width);
    update();
}

void TPanelBar::setHint(const QString& hint) {
    setToolTip(hint);
    setStatusTip(hint);
}

QSize TPanelBar::sizeHint() const {
    return QSize(200, fontMetrics().height() + 8);
}

QRect TPanelBar::panelRect(int i) const {
    int left = 0;
    // Expects a valid i. With widths 100 and 50 in a bar 400 wide, panel 1 runs from 100 to 400,
    // as the last panel ignores its 50.
    for (int k = 0; k < i; ++k) left += Widths[k];
    int right = i == Widths.size() - 1 ? width() : left + Widths[i];
    return QRect(left, 0, std::max(0, right - left), height());
}

QRect TPanelBar::textRect(int i) const {
    // The first step is the sunken box that paintEvent draws, the second the margin inside it. A
    // panel 100 wide leaves 92 for text.
    return panelRect(i).adjusted(0, 2, -2, 0).adjusted(3, 1, -3, -1);
}

int TPanelBar::panelAt(const QPoint& p) const {
    for (int i = 0; i < Texts.size(); ++i)
        if (panelRect(i).contains(p)) return i;
    return -1;
}

bool TPanelBar::panelCut(int i) const {
    // Refuses -1 as well, so the result of panelAt can be passed straight in.
    if (i < 0 || i >= Texts.size() || Texts[i].isEmpty()) return false;
    return fontMetrics().horizontalAdvance(Texts[i]) > textRect(i).width();
}

bool TPanelBar::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int i = panelAt(help->pos());
        if (panelCut(i)) {
            QToolTip::showText(help->globalPos(), Texts[i], this, panelRect(i));
            return true;
        }
    }
    // A panel that shows its text whole falls through to here, where Qt shows the hint set by
    // setHint.
    return QWidget::event(e);
}

void TPanelBar::mouseReleaseEvent(QMouseEvent* e) {
    const int i = panelAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && panelCut(i)) {
        showWhole(i);
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

void TPanelBar::showWhole(int i) {
    // Not modal: the message is read beside the window it belongs to.
    auto* box = new QMessageBox(QMessageBox::Information, Sv::tr("meddelande"), Texts[i],
                                QMessageBox::Ok, this);
    box->setObjectName("WholeMessage");
    // Nobody keeps a pointer to the box, so it deletes itself when closed; as a child it also goes
    // with the bar.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void TPanelBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    for (int i = 0; i < Texts.size(); ++i) {
        QRect r = panelRect(i).adjusted(0, 2, -2, 0);
        // Too narrow for both edges and any text.
        if (r.width() <= 2) continue;
        // a sunken box: dark upper-left edges, light lower-right edges
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        const QRect tr = textRect(i);
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(Texts[i], Elide, tr.width()));
    }
}

}  // namespace bv::ui
