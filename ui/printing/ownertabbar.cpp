#include "ui/printing/ownertabbar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

TOwnerTabBar::TOwnerTabBar(QWidget* parent) : QTabBar(parent) {
    setDrawBase(true);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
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
    };
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex()) drawTab(i);
    if (currentIndex() >= 0) drawTab(currentIndex());
}

TOwnerTabWidget::TOwnerTabWidget(QWidget* parent) : QTabWidget(parent) {
    bar_ = new TOwnerTabBar(this);
    setTabBar(bar_);
}
