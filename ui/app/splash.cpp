/*
 * Shows a picture window during the slow part of program start. The constructor makes the three
 * pictures once, and paintEvent only lays them over a gradient, so a repaint costs little. ShowNow
 * paints before it returns, because no event loop need be running yet to do it.
 */
#include "ui/app/splash.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "ui/foundation/pictures.h"

namespace bv::ui {

namespace {
constexpr int SplashWidth = 520, SplashHeight = 320;
}

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("splash");
    setWindowTitle(QString::fromUtf8("v  i  m  a"));
    // A click then only hides the window; the object stays valid for whoever holds the pointer and
    // must still be deleted by its owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(SplashWidth, SplashHeight);
    Map = PictureCourseMap(QSize(300, 280), 20250117u);
    Flag = PictureControlFlag(QSize(150, 150));
    Compass = PictureCompass(QSize(150, 130));
}

void TSplashForm::ShowNow() {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect g = s->geometry();
        // On a 1920x1080 screen at the origin the centre is (959, 539), so the corner lands at
        // (699, 379).
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    repaint();
    // let the window system map the window before the slow start goes on
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TSplashForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, height());
    bg.setColorAt(0, QColor(236, 246, 255));
    bg.setColorAt(1, QColor(166, 202, 240));
    p.fillRect(rect(), bg);
    p.drawPixmap(20, 20, Map);
    p.drawPixmap(335, 16, Flag);
    p.drawPixmap(345, 170, Compass);
    QFont f = font();
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(60, 40, 110));
    p.drawText(QRect(320, 140, 190, 36), Qt::AlignCenter, windowTitle());
    p.setPen(QPen(QColor(60, 60, 90), 2));
    p.setBrush(Qt::NoBrush);
    // Drawn one pixel in, so the pen of width 2 stays wholly inside the window.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void TSplashForm::mousePressEvent(QMouseEvent* e) {
    e->accept();
    close();
}

}  // namespace bv::ui
