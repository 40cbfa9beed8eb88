/*
 * Paints the program's decorative pictures in code, at the size asked for. The landscape pictures
 * share one chain: a seed makes a Terrain, Sample turns it into a Grid of heights, and FillRegion
 * and IsoLine turn the grid into coloured areas and contour lines. The other pictures are plain
 * drawings whose measures are mostly fractions of the picture's size. Painting order matters
 * throughout, since later shapes cover earlier ones.
 */
#include "ui/foundation/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace bv::ui {

namespace {

const QColor MapWhite(255, 255, 255);
const QColor MapYellow(255, 226, 140);
const QColor MapGreen(196, 236, 170);
const QColor MapBlue(120, 200, 240);
const QColor MapWaterLine(0, 150, 220);
const QColor MapBrown(190, 110, 45);
const QColor CoursePurple(190, 30, 150);

// A smooth terrain over the unit square: a few hills and hollows on a slope.
class Terrain {
public:
    // The generator is seeded here and nowhere else, so the same seed gives the same terrain at
    // each repaint. The order of the draws is part of the result: adding one in the middle changes
    // the landscape for existing seeds.
    explicit Terrain(unsigned seed) {
        std::mt19937 rnd(seed);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        // Gives 5 to 8 hills.
        int n = 5 + int(rnd() % 4);
        // Centres run from -0.1 to 1.1, so a hill may stand partly outside the square. The spread
        // is 0.08 to 0.28. About four in five rise by 0.5 to 1.5; the others are hollows, 0.3 to
        // 0.9 deep.
        for (int i = 0; i < n; ++i)
            Hills.push_back({u(rnd) * 1.2 - 0.1, u(rnd) * 1.2 - 0.1, 0.08 + u(rnd) * 0.2,
                             (u(rnd) < 0.8 ? 1.0 : -0.6) * (0.5 + u(rnd))});
        SlopeX = u(rnd) - 0.5;
        SlopeY = u(rnd) - 0.5;
    }
    double At(double x, double y) const {
        double h = SlopeX * x + SlopeY * y;
        for (auto& k : Hills) {
            double dx = x - k.x, dy = y - k.y;
            // A bell curve: the full height k.a at the centre, about 61 percent of it at distance
            // k.s.
            h += k.a * std::exp(-(dx * dx + dy * dy) / (2 * k.s * k.s));
        }
        return h;
    }

private:
    struct Hill {
        double x, y, s, a;
    };
    std::vector<Hill> Hills;
    double SlopeX = 0, SlopeY = 0;
};

// The heights of t on a grid of step pixels over r.
struct Grid {
    int cols, rows;
    double step;
    std::vector<double> h;
    // The bounds start crossed over, so the first sample replaces both.
    double lo = 1e9, hi = -1e9;
    double At(int c, int r) const { return h[size_t(r) * size_t(cols) + size_t(c)]; }
};

Grid Sample(const Terrain& t, const QRect& r, double step) {
    Grid g;
    g.step = step;
    // One extra point closes the last cell and one covers the part of a step lost in rounding
    // down. At width 102 and step 4 that is 25 + 2 = 27 points, or 26 cells reaching to 104.
    g.cols = int(r.width() / step) + 2;
    g.rows = int(r.height() / step) + 2;
    // Both axes are divided by the longer side, which keeps the hills round. In a picture of 400
    // by 200, y only reaches about 0.5 in the terrain.
    double scale = std::max(r.width(), r.height());
    for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.cols; ++x) {
            double v = t.At(x * step / scale, y * step / scale);
            g.h.push_back(v);
            g.lo = std::min(g.lo, v);
            g.hi = std::max(g.hi, v);
        }
    return g;
}

// The iso-line of height level through the grid, as segments (marching squares).
QPainterPath IsoLine(const Grid& g, const QRect& r, double level) {
    QPainterPath path;
    // Finds where the level crosses the side between two corners by linear interpolation: heights
    // 2 and 6 with level 3 give f = 0.25, a quarter of the way along. It is called only when the
    // corners lie on different sides of the level, so b - a is never zero.
    auto edge = [&](int c0, int r0, int c1, int r1) {
        double a = g.At(c0, r0), b = g.At(c1, r1);
        double f = (level - a) / (b - a);
        return QPointF(r.left() + (c0 + f * (c1 - c0)) * g.step,
                       r.top() + (r0 + f * (r1 - r0)) * g.step);
    };
    for (int y = 0; y + 1 < g.rows; ++y)
        for (int x = 0; x + 1 < g.cols; ++x) {
            bool tl = g.At(x, y) > level, tr = g.At(x + 1, y) > level;
            bool br = g.At(x + 1, y + 1) > level, bl = g.At(x, y + 1) > level;
            // The crossings are gathered in the order top, right, bottom, left. A cell has none,
            // two or four of them.
            std::vector<QPointF> pts;
            if (tl != tr) pts.push_back(edge(x, y, x + 1, y));
            if (tr != br) pts.push_back(edge(x + 1, y, x + 1, y + 1));
            if (br != bl) pts.push_back(edge(x, y + 1, x + 1, y + 1));
            if (bl != tl) pts.push_back(edge(x, y, x, y + 1));
            // Two crossings make one segment. Four, when opposite corners are alike, make two: top
            // to right and bottom to left.
            for (size_t i = 0; i + 1 < pts.size(); i += 2) {
                path.moveTo(pts[i]);
                path.lineTo(pts[i + 1]);
            }
        }
    return path;
}

// The cells of the grid above (or below) level, filled.
void FillRegion(QPainter& p, const Grid& g, const QRect& r, double level, bool above,
                const QColor& c) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int y = 0; y + 1 < g.rows; ++y)
        for (int x = 0; x + 1 < g.cols; ++x) {
            // The mean of the four corners decides for the whole cell, so the region has stepped
            // edges. A mean equal to the level counts as below. The squares are drawn half a pixel
            // too large so that no seams show between neighbours.
            double v = (g.At(x, y) + g.At(x + 1, y) + g.At(x, y + 1) + g.At(x + 1, y + 1)) / 4;
            if ((v > level) == above)
                p.drawRect(QRectF(r.left() + (x + 0.5) * g.step - g.step / 2,
                                  r.top() + (y + 0.5) * g.step - g.step / 2, g.step + 0.5,
                                  g.step + 0.5));
        }
    p.restore();
}

void DrawContourSet(QPainter& p, const Grid& g, const QRect& r, const QColor& colour, double width,
                    int lines) {
    // Dividing by lines + 1 keeps the levels strictly between the lowest and highest point.
    // Heights from 0 to 15 with 14 lines give levels 1 to 14, with 5 and 10 drawn at double width.
    double interval = (g.hi - g.lo) / (lines + 1);
    // Flat ground has no contours.
    if (interval <= 0) return;
    for (int i = 1; i <= lines; ++i) {
        QPen pen(colour, i % 5 == 0 ? width * 2 : width);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawPath(IsoLine(g, r, g.lo + i * interval));
    }
}

// The overprint of a short course: start, controls joined by lines that stop
// at the circles, finish.
void DrawCourse(QPainter& p, const QRectF& r, unsigned seed) {
    // The seed is scrambled so that the course does not draw the same random numbers as the
    // terrain made from that seed.
    std::mt19937 rnd(seed * 7919u + 13u);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    // the controls stand around the centre in turn, so that the legs do not cross
    const int count = 6;
    const double a0 = u(rnd) * 2 * M_PI, span = std::min(r.width(), r.height());
    std::vector<QPointF> pts;
    for (int i = 0; i < count; ++i) {
        // The points stand 60 degrees apart, each shifted by at most 0.25 radians (about 14
        // degrees), so neighbours never change places.
        double a = a0 + i * 2 * M_PI / count + (u(rnd) - 0.5) * 0.5;
        double d = span * (0.26 + 0.14 * u(rnd));
        pts.push_back(r.center() + QPointF(d * std::cos(a), d * std::sin(a)));
    }
    // Circle radius: a map 300 wide gives 10, and small maps stay at 5. The pen, the triangle and
    // the numbers follow from it.
    const double rad = std::max(5.0, r.width() / 30);
    QPen pen(CoursePurple, std::max(1.5, rad / 5));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        QPointF a = pts[i], b = pts[i + 1];
        QLineF leg(a, b);
        // Each end gives up 1.2 radii, so a leg of 2.4 radii or less has nothing left to draw.
        // With radius 10, a leg of 100 is drawn 76 long.
        if (leg.length() > 2.4 * rad) {
            QPointF d = (b - a) / leg.length() * rad * 1.2;
            p.drawLine(a + d, b - d);
        }
    }
    // start triangle, pointing along the first leg
    QPointF s = pts.front(), n = pts[1];
    double ang = std::atan2(n.y() - s.y(), n.x() - s.x());
    QPolygonF tri;
    // The corner for k = 0 lies in the direction of the first control; the other two follow at 120
    // degree turns.
    for (int k = 0; k < 3; ++k)
        tri << QPointF(s.x() + 1.3 * rad * std::cos(ang + k * 2 * M_PI / 3),
                       s.y() + 1.3 * rad * std::sin(ang + k * 2 * M_PI / 3));
    p.drawPolygon(tri);
    QFont f = p.font();
    f.setPixelSize(int(rad * 1.6));
    f.setBold(true);
    p.setFont(f);
    // Skips the first point, the start, and the last, the finish, so the index is also the
    // control's number: 1 to 4.
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        p.drawEllipse(pts[i], rad, rad);
        p.drawText(QRectF(pts[i].x() + rad, pts[i].y() - 2.6 * rad, 2.5 * rad, 2 * rad),
                   Qt::AlignLeft | Qt::AlignBottom, QString::number(i));
    }
    p.drawEllipse(pts.back(), rad, rad);
    p.drawEllipse(pts.back(), rad * 0.65, rad * 0.65);
}

}  // namespace

void PaintContours(QPainter& p, const QRect& r, unsigned seed, const QColor& colour,
                   double lineWidth) {
    Terrain t(seed);
    // About 160 cells along the longer side, but never finer than 3 pixels: a side of 800 gives
    // step 5, a side of 320 gives 3.
    Grid g = Sample(t, r, std::max(3.0, std::max(r.width(), r.height()) / 160.0));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawContourSet(p, g, r, colour, lineWidth, 14);
    p.restore();
}

QPixmap PictureCourseMap(QSize size, unsigned seed) {
    QPixmap pm(size);
    pm.fill(MapWhite);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRect r(QPoint(0, 0), size);
    Terrain t(seed);
    Grid g = Sample(t, r, 4);
    // The vegetation comes from a terrain of its own, so the yellow and green areas do not follow
    // the hills.
    Terrain veg(seed + 101);
    Grid v = Sample(veg, r, 4);
    double vspan = v.hi - v.lo;
    // The limits are shares of the height range, not of the area: yellow above 72 percent, green
    // below 22 percent, white between.
    FillRegion(p, v, r, v.lo + 0.72 * vspan, true, MapYellow);
    FillRegion(p, v, r, v.lo + 0.22 * vspan, false, MapGreen);
    double lake = g.lo + 0.08 * (g.hi - g.lo);
    FillRegion(p, g, r, lake, false, MapBlue);
    DrawContourSet(p, g, r, MapBrown, 1.0, 14);
    p.setPen(QPen(MapWaterLine, 1.4));
    // The same level as the blue fill, so this smooth shore line runs along its stepped edge.
    p.drawPath(IsoLine(g, r, lake));
    DrawCourse(p, QRectF(r), seed);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    // One pixel less, as drawRect's outline would otherwise fall outside the picture at the right
    // and bottom.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return pm;
}

QPixmap PictureControlFlag(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The front face is a square limited by both measures: a picture of 100 by 100 gives min(62,
    // 50) = 50.
    const double side = std::min(w * 0.62, h * 0.5);
    const QPointF top(w * 0.3, h * 0.12);
    const QColor orange(240, 110, 20), white(250, 250, 250), edge(90, 60, 40);
    // Points right and up, as y grows downwards. The side and top faces add this same offset to
    // the front's corners, which makes their edges meet.
    const QPointF d(side * 0.42, -side * 0.22);  // the depth of the prism
    // the stake behind the flag
    p.setPen(QPen(QColor(120, 80, 40), std::max(2.0, w / 30)));
    p.drawLine(QPointF(top.x() + side / 2 + d.x() / 2, top.y()),
               QPointF(top.x() + side / 2 + d.x() / 2, h * 0.96));
    // the side face, shaded
    QPolygonF sideFace{top + QPointF(side, 0), top + QPointF(side, 0) + d,
                       top + QPointF(side, side) + d, top + QPointF(side, side)};
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(215, 95, 15));
    p.drawPolygon(sideFace);
    // Laid over the orange side face; the lower triangle of that face stays orange.
    QPolygonF sideWhite{top + QPointF(side, 0), top + QPointF(side, 0) + d,
                        top + QPointF(side, side) + d};
    p.setBrush(QColor(225, 225, 225));
    p.drawPolygon(sideWhite);
    // the top face
    QPolygonF topFace{top, top + d, top + QPointF(side, 0) + d, top + QPointF(side, 0)};
    p.setBrush(QColor(235, 235, 235));
    p.drawPolygon(topFace);
    // the front face: white above the diagonal, orange below
    QPolygonF upper{top, top + QPointF(side, 0), top + QPointF(0, side)};
    QPolygonF lower{top + QPointF(side, 0), top + QPointF(side, side), top + QPointF(0, side)};
    p.setBrush(white);
    p.drawPolygon(upper);
    p.setBrush(orange);
    p.drawPolygon(lower);
    // the punch on its cord
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(top.x() + side * 0.15, top.y() + side * 1.25, side * 0.3, side * 0.2),
                      2, 2);
    return pm;
}

QPixmap PictureCompass(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // From here the origin is the picture's centre and the axes tilt 18 degrees counterclockwise,
    // so the rest is written as if the compass stood upright.
    p.translate(w / 2, h / 2);
    p.rotate(-18);
    const double pw = std::min(w, h) * 0.5, ph = std::min(w, h) * 0.9;
    // the base plate with its ruler and direction-of-travel arrow
    p.setPen(QPen(QColor(70, 90, 110), 1.2));
    p.setBrush(QColor(200, 225, 245, 200));
    p.drawRoundedRect(QRectF(-pw / 2, -ph / 2, pw, ph), pw * 0.12, pw * 0.12);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // Eleven marks from 5 to 95 percent of the plate's height; numbers 0, 5 and 10 are longer.
    for (int i = 0; i <= 10; ++i) {
        double y = -ph / 2 + ph * 0.05 + i * ph * 0.09;
        p.drawLine(QPointF(-pw / 2, y), QPointF(-pw / 2 + (i % 5 == 0 ? pw * 0.14 : pw * 0.08), y));
    }
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(QPointF(0, -ph * 0.45), QPointF(0, -ph * 0.2));
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygonF{QPointF(0, -ph * 0.48), QPointF(-pw * 0.07, -ph * 0.4),
                            QPointF(pw * 0.07, -ph * 0.4)});
    // the housing, turned to a bearing, with the needle settled north
    const double rad = pw * 0.42;
    const QPointF hub(0, ph * 0.12);
    p.setPen(QPen(QColor(50, 50, 50), 1.5));
    p.setBrush(QColor(245, 245, 235));
    p.drawEllipse(hub, rad, rad);
    p.setPen(QPen(QColor(200, 30, 30, 160), 1));
    for (int k = -2; k <= 2; ++k)
        p.drawLine(hub + QPointF(k * rad * 0.3, -rad * 0.9),
                   hub + QPointF(k * rad * 0.3, rad * 0.9));
    p.save();
    p.translate(hub);
    // The 18 undoes the plate's tilt, so the needle points 40 degrees clockwise of the picture's
    // vertical. The save and restore around it keep this turn away from the letter N, which
    // follows the plate.
    p.rotate(18 + 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    p.drawPolygon(
        QPolygonF{QPointF(0, -rad * 0.85), QPointF(-rad * 0.16, 0), QPointF(rad * 0.16, 0)});
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(
        QPolygonF{QPointF(0, rad * 0.85), QPointF(-rad * 0.16, 0), QPointF(rad * 0.16, 0)});
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(Qt::NoBrush);
    // The outline comes last and goes round both halves of the needle as one diamond.
    p.drawPolygon(QPolygonF{QPointF(0, -rad * 0.85), QPointF(-rad * 0.16, 0),
                            QPointF(0, rad * 0.85), QPointF(rad * 0.16, 0)});
    p.restore();
    QFont f = p.font();
    f.setPixelSize(std::max(8, int(rad * 0.3)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRectF(hub.x() - rad, hub.y() - rad * 1.02, 2 * rad, rad * 0.4), Qt::AlignCenter,
               "N");
    return pm;
}

QPixmap PictureBackdrop(QSize size, unsigned seed, const QColor& back) {
    QPixmap pm(size);
    pm.fill(back);
    QPainter p(&pm);
    // The lines are just 12 percent brighter than the ground, which keeps the pattern faint behind
    // other things.
    PaintContours(p, QRect(QPoint(0, 0), size), seed, back.lighter(112), 1.0);
    return pm;
}

QPixmap PictureProgramCursor() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The tip lies in the top left pixel. Half coordinates put a pen one pixel wide on the middle
    // of the pixels.
    const QPolygonF arrow{{0.5, 0.5},   {0.5, 17.0}, {4.5, 13.0}, {7.5, 19.5},
                          {10.0, 18.5}, {7.2, 12.0}, {12.5, 12.0}};
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    // the flag: white above its diagonal, orange below, on a short stake
    const QRectF flag(17.5, 17.5, 10, 10);
    p.setPen(QPen(QColor(90, 60, 40), 1.0));
    p.drawLine(QPointF(22.5, 17.5), QPointF(22.5, 31));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{flag.topLeft(), flag.topRight(), flag.bottomLeft()});
    p.setBrush(QColor(240, 110, 20));
    p.drawPolygon(QPolygonF{flag.topRight(), flag.bottomRight(), flag.bottomLeft()});
    return pm;
}

QPixmap PictureGiroForm(QSize size, GiroForm form) {
    struct Look {
        QColor Paper, Ink, Band;
        const char* Name;
        const char* Number;
    };
    // Picked by the numeric value of form, so the rows must keep the order of GiroForm's values,
    // and a new value needs its row here.
    static const Look looks[] = {
        {QColor(255, 236, 170), QColor(200, 90, 20), QColor(245, 170, 60), "plusgiro", "2021.02"},
        {QColor(255, 244, 200), QColor(170, 60, 30), QColor(235, 200, 110), "postgiro", "2021.01"},
        {QColor(250, 222, 222), QColor(30, 50, 120), QColor(215, 150, 160), "bankgiro", ""},
    };
    const Look& k = looks[int(form)];
    QPixmap pm(size);
    pm.fill(k.Paper);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // the form's head: its name on a coloured band
    const double band = h * 0.32;
    p.fillRect(QRectF(0, 0, w, band), k.Band);
    QFont f = p.font();
    // The text grows with the height, 26 pixels at height 100. The lower limit matters for tiny
    // pictures, since Qt does not accept a pixel size of zero.
    f.setPixelSize(std::max(8, int(h * 0.26)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(k.Ink.darker(160));
    p.drawText(QRectF(w * 0.03, 0, w * 0.6, band), Qt::AlignLeft | Qt::AlignVCenter, k.Name);
    f.setBold(false);
    f.setPixelSize(std::max(7, int(h * 0.18)));
    p.setFont(f);
    p.drawText(QRectF(w * 0.55, 0, w * 0.42, band), Qt::AlignRight | Qt::AlignVCenter, k.Number);
    // payer and payee boxes on the left, amount and account on the right
    p.setPen(QPen(k.Ink, 1));
    p.setBrush(Qt::white);
    // At height 100 the upper boxes span 38 to 57 and the lower ones 61 to 80, which leaves them
    // clear of the head, ending at 32, and of the foot, starting at 84.
    const double top = h * 0.38, boxH = h * 0.19, gap = h * 0.04;
    p.drawRect(QRectF(w * 0.03, top, w * 0.5, boxH));
    p.drawRect(QRectF(w * 0.03, top + boxH + gap, w * 0.5, boxH));
    p.drawRect(QRectF(w * 0.58, top, w * 0.39, boxH));
    p.drawRect(QRectF(w * 0.58, top + boxH + gap, w * 0.39, boxH));
    // a few lines of address in the payer box
    p.setPen(QPen(k.Ink.lighter(150), 1));
    p.drawLine(QPointF(w * 0.06, top + boxH / 2), QPointF(w * 0.45, top + boxH / 2));
    // kronor and öre split in the amount box
    p.drawLine(QPointF(w * 0.88, top + 1), QPointF(w * 0.88, top + boxH - 1));
    // the reading line of digits at the foot
    p.fillRect(QRectF(0, h * 0.84, w, h * 0.16), QColor(255, 255, 255, 150));
    p.setPen(QColor(40, 40, 40));
    f.setFamily("Courier New");
    f.setPixelSize(std::max(6, int(h * 0.12)));
    p.setFont(f);
    // The text box ends at 97 percent of the width, leaving a margin to the right of the aligned
    // text.
    p.drawText(QRectF(0, h * 0.84, w * 0.97, h * 0.16), Qt::AlignRight | Qt::AlignVCenter,
               "# 0 00 # 12345 6 #  >");
    return pm;
}

}  // namespace bv::ui
