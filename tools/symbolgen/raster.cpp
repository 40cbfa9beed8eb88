#include "tools/symbolgen/raster.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// Source units per dot, across and down.
constexpr double UnitsPerCol = 200.0 / PicCols;
constexpr double UnitsPerRow = 200.0 / PicRows;

// The offset (in dots) that puts a circle of the given width (in dots) on the
// dot grid: centred on a dot when it is an odd number of dots wide, between
// two dots when even. Every dot of a symbol then gets the same, symmetric
// shape, whatever its place.
double GridOffset(double centre, double width) {
    const long n = std::lround(width);
    const double target = n % 2 ? std::floor(centre) + 0.5 : std::round(centre);
    return target - centre;
}

Shape OnGrid(const Shape& s, double left) {
    if (!s.circle) return s;
    const double cx = (s.centre.x() - left) / UnitsPerCol + 0.5;
    const double cy = (100 - s.centre.y()) / UnitsPerRow + 0.5;
    const double outer = 2 * s.radius + s.stroke;
    Shape moved = s;
    const double dx = GridOffset(cx, outer / UnitsPerCol) * UnitsPerCol;
    const double dy = -GridOffset(cy, outer / UnitsPerRow) * UnitsPerRow;
    moved.path.translate(dx, dy);
    moved.centre += QPointF(dx, dy);
    return moved;
}

int SetNeighbours(const Picture& pic, int c, int r) {
    int n = 0;
    if (c > 0 && pic.At(c - 1, r)) ++n;
    if (c + 1 < PicCols && pic.At(c + 1, r)) ++n;
    if (r > 0 && pic.At(c, r - 1)) ++n;
    if (r + 1 < PicRows && pic.At(c, r + 1)) ++n;
    return n;
}

// Thresholding leaves single dots sticking out of a stroke's side or end and
// single-dot notches in it; both read as noise when printed. A dot with at
// most one of its four neighbours set goes, a gap with three or four set is
// filled. Strokes are at least two dots thick, so no stroke is broken.
Picture Tidy(const Picture& in) {
    Picture out = in;
    for (int r = 0; r < PicRows; ++r)
        for (int c = 0; c < PicCols; ++c) {
            const int n = SetNeighbours(in, c, r);
            if (in.At(c, r) && n <= 1) out.Set(c, r, false);
            if (!in.At(c, r) && n >= 3) out.Set(c, r, true);
        }
    return out;
}

}  // namespace

Picture RasterBox(const std::vector<Shape>& shapes, double left, int supersample,
                  double threshold) {
    const int k = supersample;
    QImage img(PicCols * k, PicRows * k, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Source units to pixels: 200 units are 48 dots across and 72 dots
        // down; y turns downwards; the box's edges fall on dot centres.
        const double sx = k / UnitsPerCol, sy = k / UnitsPerRow;
        p.setTransform(QTransform(sx, 0, 0, -sy, -left * sx + 0.5 * k, 100 * sy + 0.5 * k));
        for (const Shape& unplaced : shapes) {
            const Shape s = OnGrid(unplaced, left);
            if (s.stroke > 0) {
                QPen pen(Qt::black, s.stroke, Qt::SolidLine, s.cap, s.join);
                p.setPen(pen);
            } else {
                p.setPen(Qt::NoPen);
            }
            p.setBrush(s.filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            p.drawPath(s.path);
        }
    }
    Picture pic;
    const double full = 255.0 * k * k;
    for (int r = 0; r < PicRows; ++r)
        for (int c = 0; c < PicCols; ++c) {
            double ink = 0;
            for (int y = r * k; y < (r + 1) * k; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = c * k; x < (c + 1) * k; ++x) ink += 255 - qGray(line[x]);
            }
            if (ink >= threshold * full) pic.Set(c, r);
        }
    return Tidy(pic);
}
