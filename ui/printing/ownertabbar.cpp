#include "ui/printing/ownertabbar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace bv::ui {

TOwnerTabBar::TOwnerTabBar(QWidget* parent) : QTabBar(parent) {
    setDrawBase(true);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
    // Reached by Tab (and a click) like any other control, then moved by the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
}

QColor TOwnerTabBar::TextColour(int i) const {
    return i == currentIndex() ? QColor(Qt::red) : palette().color(QPalette::WindowText);
}

void TOwnerTabBar::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    // The selected tab last, so that its frame overlaps its neighbours' as the style draws it.
    auto drawTab = [&](int i) {
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        if (!opt.rect.intersects(rect())) return;
        p.drawControl(QStyle::CE_TabBarTabShape, opt);
        QRect text = style()->subElementRect(QStyle::SE_TabBarTabText, &opt, this);
        p.setPen(TextColour(i));
        p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
        // The arrow keys move between the tabs once the bar has the focus; the
        // current tab shows it.
        if (hasFocus() && i == currentIndex()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = text.adjusted(-2, -1, 2, 1);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    };
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex()) drawTab(i);
    if (currentIndex() >= 0) drawTab(currentIndex());
}

TOwnerTabWidget::TOwnerTabWidget(QWidget* parent) : QTabWidget(parent) {
    bar_ = new TOwnerTabBar(this);
    setTabBar(bar_);
}

}  // namespace bv::ui
