#include "ui/registers/descimage.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "printing/sheets/sheetgeometry.h"
#include "registers/descpicture.h"

namespace bv::ui {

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
    QPixmap pm = QPixmap::fromImage(
        DotImage(r).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // A light edge shows where the box is when the picture leaves it empty.
    QPainter p(&pm);
    p.setPen(QColor(200, 200, 200));
    p.drawRect(0, 0, side - 1, side - 1);
    return pm;
}

int SheetBoxSide(double dpi) {
    return std::max(1, int(std::lround(BoxSizeOf(SheetScaleValue()) * dpi / PageDpi)));
}

}  // namespace bv::ui
