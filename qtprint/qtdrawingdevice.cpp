#include "qtprint/qtdrawingdevice.h"

#include <algorithm>

namespace bv::qtprint {

namespace {

// The largest side a repeated picture gets: a symbol covers a few
// millimetres, so this is reached only at absurd resolutions.
constexpr int MaxRepeatedSide = 4096;

int DotsAt(int pixels, int dpi) {
    return std::clamp(
        int((int64_t(pixels) * dpi + QtDrawingDevice::Dpi / 2) / QtDrawingDevice::Dpi), 1,
        MaxRepeatedSide);
}

}  // namespace

QtDrawingDevice::QtDrawingDevice(QPaintDevice& target, int width, int height, int pictureDpi)
    : QtOnePageDevice(width, height),
      target_(target),
      pictureDpi_(pictureDpi > 0 ? pictureDpi : Dpi) {}

void QtDrawingDevice::StretchPicture(int x1, int y1, int x2, int y2, const Picture& picture) {
    if (!picture.Monochrome) {
        QtPaintingDevice::StretchPicture(x1, y1, x2, y2, picture);
        return;
    }
    if (x2 <= x1 || y2 <= y1 || !picture.Valid()) return;
    DrawPictureImage(
        QRect(x1, y1, x2 - x1, y2 - y1),
        RepeatedDots(picture, DotsAt(x2 - x1, pictureDpi_), DotsAt(y2 - y1, pictureDpi_)), true);
}

QImage RepeatedDots(const Picture& picture, int width, int height) {
    const QImage dots = ToQImage(picture);
    if (dots.isNull() || width <= 0 || height <= 0) return QImage();
    // Black first: the PDF writer keeps only such an image as one bit a dot
    // (a mask in the pen's colour, the white left clear); any other order it
    // stores as 24-bit colour.
    QImage out(width, height, QImage::Format_Mono);
    out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < height; ++y) {
        const int sy = int(int64_t(y) * dots.height() / height);
        for (int x = 0; x < width; ++x) {
            const int sx = int(int64_t(x) * dots.width() / width);
            out.setPixel(x, y, dots.pixel(sx, sy) == black ? 0 : 1);
        }
    }
    return out;
}

}  // namespace bv::qtprint
