// One toolkit image per distinct picture: the object the PDF writer stores
// once however often it is drawn.
#include "qtprint/qtimagecache.h"

#include <QtTest>

using namespace bv::qtprint;

namespace {

// Rows are padded to whole bytes: 48 dots take 6 bytes, so 48 x 72 needs 432.
Picture Mono(int w, int h, uint8_t fill) {
    return MonochromeBitmap(w, h, std::vector<uint8_t>(size_t((w + 7) / 8 * h), fill));
}

}  // namespace

class QtImageCacheTest : public QObject {
    Q_OBJECT
private slots:
    // The two pictures are separate objects with equal dots, so one shared key means that the
    // cache looks them up by content.
    void equalPicturesShareOneImage() {
        QtImageCache cache;
        const QImage a = cache.Of(Mono(48, 72, 0x81));
        const QImage b = cache.Of(Mono(48, 72, 0x81));
        QCOMPARE(a.cacheKey(), b.cacheKey());
        QCOMPARE(cache.Size(), 1);
        QCOMPARE(a.format(), QImage::Format_Mono);
        // 0x81 sets the first and last dot of each byte; the highest bit is the leftmost dot and a
        // set bit prints black.
        QCOMPARE(a.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(a.pixelColor(1, 0), QColor(Qt::white));
    }
    void picturesDifferingInADotOrTheirSizeDoNot() {
        QtImageCache cache;
        Picture p = Mono(48, 72, 0);
        const qint64 first = cache.Of(p).cacheKey();
        p.Bits[5] = 1;
        const qint64 second = cache.Of(p).cacheKey();
        // All dots are 0 here as in the first picture, so only the width can tell the two apart.
        const qint64 wider = cache.Of(Mono(56, 72, 0)).cacheKey();
        QVERIFY(first != second);
        QVERIFY(wider != first && wider != second);
        QCOMPARE(cache.Size(), 3);
    }
    void largePicturesAndInvalidOnesAreNotKept() {
        QtImageCache cache;
        Picture photo;
        photo.Width = 200;
        photo.Height = 200;
        photo.Pixels.assign(40000, 0x336699u);
        // A picture too large to keep is still converted for the caller; only the storing is left
        // out.
        QVERIFY(!cache.Of(photo).isNull());
        QVERIFY(cache.Of(Picture()).isNull());
        QCOMPARE(cache.Size(), 0);
    }
};

QTEST_MAIN(QtImageCacheTest)
#include "qtimagecache_test.moc"
