// The Swedish capitals stand whole in the rows of the lists, at every size
// the program's windows use: the toolkit's default font and the pixel sizes
// of the windows at every scale, in the proportional and the fixed font.
#include "ui/foundation/letterroom.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QtTest>

#include "app/program/windowscale.h"

using namespace bv::ui;

namespace {

// Whether any pixel of the row y of img within [x0, x1) is dark (ink).
bool InkIn(const QImage& img, int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
        if (qGray(img.pixel(x, y)) < 128) return true;
    return false;
}

}  // namespace

class LetterRoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallLetterRoom(*qApp); }

    void capitalsStandWholeInListRowsAtEverySize() {
        // The windows' own pixel sizes (12, 13, 14 design pixels) at the
        // scales 100 to 300, and the toolkit's default font.
        QList<QFont> fonts{QApplication::font()};
        for (const char* family : {"Arial", "Courier New"})
            for (int design : {12, 13, 14})
                for (int scale = 100; scale <= 300; scale += 10) {
                    QFont f(QString::fromLatin1(family));
                    f.setPixelSize(Scaled(design, scale));
                    fonts << f;
                }
        int overshooting = 0;
        for (const QFont& font : fonts) {
            QListWidget list;
            list.setFont(font);
            list.addItem(QString::fromUtf8("GRÖN ÅÄÖ"));
            list.resize(40 + 12 * QFontMetrics(font).height(), 4 * QFontMetrics(font).height());
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            const QFontMetrics fm(font);
            const QRect row = list.visualItemRect(list.item(0));
            const int over = CapitalOvershoot(font);
            overshooting += over > 0;
            const QString what = QFontInfo(font).family() + QString(" %1 px").arg(fm.height());
            // Centred in its row, the text's capitals begin inside it.
            QVERIFY2((row.height() - fm.height()) / 2 >= over, qPrintable(what));
            // And as drawn: they end below the row's top line, which stays free.
            const QImage img = list.viewport()->grab().toImage();
            const qreal k = img.width() / qreal(list.viewport()->width());
            QVERIFY2(
                !InkIn(img, int(row.top() * k), int(row.left() * k) + 2, int(row.right() * k) - 2),
                qPrintable(what));
        }
        // The fonts of this machine do rise above their ascent at some
        // sizes: without the room the check above would fail there.
        QVERIFY(overshooting > 0);
    }
};

QTEST_MAIN(LetterRoomTest)
#include "letterroom_test.moc"
