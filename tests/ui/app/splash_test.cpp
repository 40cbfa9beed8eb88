/*
 * Checks the splash window in three cases, each on a TSplashForm of its own: flags, caption and
 * placing after ShowNow, the variety of colours in a grab, and hiding on a left click.
 */
#include "ui/app/splash.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace bv::ui;

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void borderlessOnTopCentredAndCaptioned() {
        TSplashForm s;
        s.ShowNow();
        QVERIFY(s.isVisible());
        QCOMPARE(s.windowTitle(), QString("v  i  m  a"));
        QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(s.windowFlags() & Qt::WindowStaysOnTopHint);
        // The limit of 2 is on the across and down offsets added together, so one pixel off each
        // way still passes.
        const QPoint off =
            s.frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY(off.manhattanLength() <= 2);
    }

    void picturesArePainted() {
        TSplashForm s;
        // grab() renders the widget without its being shown, so ShowNow is not called here.
        QImage img = s.grab().toImage();
        // the map, the flag and the compass leave far more than the plain background
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
        QVERIFY2(colours.size() > 200, qPrintable(QString::number(colours.size())));
    }

    void clickClosesIt() {
        TSplashForm s;
        s.ShowNow();
        QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!s.isVisible());
    }
};

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
