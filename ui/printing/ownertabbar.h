#pragma once
// Tabs that the program draws itself: the frame of each tab as the style has
// it, the text over it by the program, the active tab's text red. A tab
// control that changes its page through a tab bar of this kind, and a page
// control whose tabs are one.
#include <QColor>
#include <QTabBar>
#include <QTabWidget>

#include "ui/foundation/layer.h"

namespace bv::ui {

class TOwnerTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit TOwnerTabBar(QWidget* parent = nullptr);
    // The colour tab i's text is drawn in.
    QColor TextColour(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TOwnerTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit TOwnerTabWidget(QWidget* parent = nullptr);
    TOwnerTabBar* OwnerBar() const { return bar_; }

private:
    TOwnerTabBar* bar_;
};

}  // namespace bv::ui
