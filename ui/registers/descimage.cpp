#include "ui/registers/descimage.h"

#include <cmath>

#include "printing/sheetgeometry.h"
#include "registers/descpicture.h"

namespace {
// The resolution of the pages the sheet is laid out for (the "PDF" and
// preview printers).
constexpr double PageDpi = 600;
}  // namespace

QImage DotImage(const Rutb24Rec& r) {
    QImage img(BildWidth, BildHeight, QImage::Format_RGB32);
    for (int y = 0; y < BildHeight; ++y)
        for (int x = 0; x < BildWidth; ++x)
            img.setPixel(x, y, BildDot(r, x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return img;
}

QPixmap BoxPixmap(const Rutb24Rec& r, int side) {
    return QPixmap::fromImage(
        DotImage(r).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

int SheetBoxSide(double dpi) {
    return std::max(1, int(std::lround(BoxSizeOf(SheetScaleValue()) * dpi / PageDpi)));
}
