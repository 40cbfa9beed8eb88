#pragma once
// The window shown while the program starts: borderless, on top of every
// window, centred on the screen, three pictures. A click closes it.
#include <QPixmap>
#include <QWidget>

#include "ui/foundation/layer.h"

namespace bv::ui {

class TSplashForm : public QWidget {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* parent = nullptr);
    // Shows the window centred on the primary screen and paints it at once.
    void ShowNow();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QPixmap Map, Flag, Compass;
};

}  // namespace bv::ui
