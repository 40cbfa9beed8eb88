#include "tools/symbolgen/raster.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace bv::symbolgen {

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

// Dot column and row of a point in source units, the box's left edge at left.
double ColOf(double x, double left) {
    return (x - left) / UnitsPerCol + 0.5;
}
double RowOf(double y) {
    return (100 - y) / UnitsPerRow + 0.5;
}

// Moves a circle, or a straight-lined stroke by its first upright and first
// level segment, onto the dot grid, so that it comes out as many dots thick
// wherever it stands: tags of one symbol then all look alike. A move is at
// most half a dot.
Shape OnGrid(const Shape& s, double left) {
    double dx = 0, dy = 0;
    if (s.circle) {
        const double outer = 2 * s.radius + s.stroke;
        dx = GridOffset(ColOf(s.centre.x(), left), outer / UnitsPerCol) * UnitsPerCol;
        dy = -GridOffset(RowOf(s.centre.y()), outer / UnitsPerRow) * UnitsPerRow;
    } else if (s.stroke > 0 && !s.filled) {
        bool upright = false, level = false;
        for (int i = 1; i < s.path.elementCount(); ++i) {
            const QPainterPath::Element a = s.path.elementAt(i - 1), b = s.path.elementAt(i);
            if (b.type == QPainterPath::CurveToElement) return s;
            if (b.type != QPainterPath::LineToElement) continue;
            if (!upright && a.x == b.x && a.y != b.y) {
                upright = true;
                dx = GridOffset(ColOf(a.x, left), s.stroke / UnitsPerCol) * UnitsPerCol;
            }
            if (!level && a.y == b.y && a.x != b.x) {
                level = true;
                dy = -GridOffset(RowOf(a.y), s.stroke / UnitsPerRow) * UnitsPerRow;
            }
        }
    }
    Shape moved = s;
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

}  // namespace bv::symbolgen
