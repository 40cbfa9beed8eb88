// Pictures between the engine and the toolkit: a picture becomes a toolkit
// image dot for dot, and files the toolkit reads become pictures.
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "qtprint/qtpicturereader.h"
#include "qtprint/qtprinterdevice.h"

using namespace bv::qtprint;

class QtPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Ten dots take two bytes a row, highest bit first: 0x80 0x40 sets dots 0 and 9, and the last
    // six bits are padding. Row 1 starts at the third byte, whose 0x40 sets dot 1.
    void monochromeDotsBecomeBlackOnWhite() {
        // 10 x 2: row 0 dots 0 and 9 set, row 1 dot 1.
        QImage img = ToQImage(MonochromeBitmap(10, 2, {0x80, 0x40, 0x40, 0x00}));
        QCOMPARE(img.size(), QSize(10, 2));
        QCOMPARE(img.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(1, 0), qRgb(255, 255, 255));
        QCOMPARE(img.pixel(9, 0), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(0, 1), qRgb(255, 255, 255));
        QVERIFY(ToQImage(Picture{}).isNull());
    }

    void colourPixelsKeepTheirColour() {
        Picture p = ColourBitmap(3, 2);
        // Pixels run row by row as 0xRRGGBB. At width 3, index 5 is 1 x 3 + 2, so it is read back
        // below at x 2, y 1.
        p.Pixels[1] = 0xF07814;
        p.Pixels[5] = 0x102030;
        QImage img = ToQImage(p);
        QCOMPARE(img.pixel(1, 0), qRgb(0xF0, 0x78, 0x14));
        QCOMPARE(img.pixel(2, 1), qRgb(0x10, 0x20, 0x30));
        QCOMPARE(img.pixel(0, 0), qRgb(255, 255, 255));
    }

    void theReaderReadsAPngAndPrintsTransparencyAsPaper() {
        QTemporaryDir tmp;
        QImage src(4, 3, QImage::Format_ARGB32);
        // Qt's transparent colour is black with zero alpha, so a reader that merely dropped the
        // alpha would give black at (0, 0) where paper white is wanted.
        src.fill(Qt::transparent);
        src.setPixel(2, 1, qRgb(0, 0, 255));
        QString file = tmp.filePath("blue.png");
        QVERIFY(src.save(file));
        QtPictureReader reader;
        Picture p;
        QVERIFY(reader.ReadPicture(NativePath::FromSystem(file.toStdString()), p));
        QCOMPARE(p.Width, 4);
        QCOMPARE(p.Height, 3);
        QCOMPARE(p.Rgb(2, 1), 0x0000FFu);
        QCOMPARE(p.Rgb(0, 0), 0xFFFFFFu);
        QVERIFY(!reader.ReadPicture(
            NativePath::FromSystem(tmp.filePath("missing.png").toStdString()), p));
    }
};

// The class is declared in a source file, so the moc output has to be included after it to supply
// its meta-object.
QTEST_MAIN(QtPictureTest)
#include "qtpicture_test.moc"
