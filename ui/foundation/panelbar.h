#pragma once
// A status bar of panels side by side, each a sunken box of one line of text.
// Every panel but the last has its own width; the last one fills the rest.
// A text its panel cuts is shown whole: as the hint while the mouse rests on
// it, and in a box of its own on a click.
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "ui/foundation/layer.h"

namespace bv::ui {

class TPanelBar : public QWidget {
    Q_OBJECT
public:
    // A bar of n panels (at least one).
    explicit TPanelBar(int panels, QWidget* parent = nullptr);

    int panelCount() const { return int(Texts.size()); }
    QString panelText(int i) const;
    void setPanelText(int i, const QString& text);
    int panelWidth(int i) const;
    void setPanelWidth(int i, int width);
    // The hint shown while the mouse rests on the bar and on the message line.
    void setHint(const QString& hint);
    QString hint() const { return toolTip(); }

    // Where a text too long for its panel loses characters; a path keeps its
    // end in view with Qt::ElideMiddle.
    void setElideMode(Qt::TextElideMode mode) { Elide = mode; }

    QSize sizeHint() const override;
    // Whether panel i cuts its text.
    bool panelCut(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QRect panelRect(int i) const;
    QRect textRect(int i) const;
    // The panel under the point, -1 when none.
    int panelAt(const QPoint& p) const;
    void showWhole(int i);
    QStringList Texts;
    QVector<int> Widths;
    Qt::TextElideMode Elide = Qt::ElideRight;
};

}  // namespace bv::ui
