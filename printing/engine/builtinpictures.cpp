/*
 * Paints five small pictures in code and returns them by slot number. Each picture function sets
 * up a Canvas of fixed size, lays shapes on it in order, and returns the result in colour or as a
 * monochrome bitmap. Later shapes cover earlier ones, so the order of the calls is part of the
 * drawing. The shapes all come down to Fill, which asks an inside test about each pixel.
 */
#include "printing/engine/builtinpictures.h"

#include <cmath>
#include <functional>

namespace bv::printing {

namespace {

constexpr uint32_t White = 0xFFFFFF, Black = 0x000000;
constexpr uint32_t Orange = 0xF07814, Forest = 0xC8F0B4, Lake = 0x78C8F0, Contour = 0xB46E28,
                   Course = 0xC8148C, Open = 0xFFDC78;

// A small raster painter over a colour picture; shapes are given by an
// inside test per pixel, which keeps every shape exact and short to write.
class Canvas {
public:
    Canvas(int w, int h) : p_(ColourBitmap(w, h)) {}
    // The test gets the pixel's centre, so pixel 0 is asked about as 0.5. Only pixels of the
    // canvas are visited, so a shape may run over the edges without writing outside the picture.
    void Fill(uint32_t colour, const std::function<bool(double, double)>& inside) {
        for (int y = 0; y < p_.Height; ++y)
            for (int x = 0; x < p_.Width; ++x)
                if (inside(x + 0.5, y + 0.5))
                    p_.Pixels[size_t(y) * size_t(p_.Width) + size_t(x)] = colour;
    }
    void Rect(uint32_t c, double x1, double y1, double x2, double y2) {
        Fill(c, [=](double x, double y) { return x >= x1 && x < x2 && y >= y1 && y < y2; });
    }
    void Frame(uint32_t c, double x1, double y1, double x2, double y2, double t) {
        Fill(c, [=](double x, double y) {
            bool in = x >= x1 && x < x2 && y >= y1 && y < y2;
            bool core = x >= x1 + t && x < x2 - t && y >= y1 + t && y < y2 - t;
            return in && !core;
        });
    }
    // The thickness t goes inwards from the outer radius r.
    void Ring(uint32_t c, double cx, double cy, double r, double t) {
        Fill(c, [=](double x, double y) {
            double d = std::hypot(x - cx, y - cy);
            return d <= r && d >= r - t;
        });
    }
    // A thickness equal to the radius leaves no hole.
    void Disc(uint32_t c, double cx, double cy, double r) { Ring(c, cx, cy, r, r); }
    // The distance is scaled so that the outline lies at 1. The thickness t holds along the
    // shorter radius and grows along the longer one: radii 118 and 74 with t 3 give about 4.8 at
    // the sides. A t at or above the shorter radius fills the ellipse.
    void Ellipse(uint32_t c, double cx, double cy, double rx, double ry, double t) {
        Fill(c, [=](double x, double y) {
            double d = std::hypot((x - cx) / rx, (y - cy) / ry);
            return d <= 1 && d >= 1 - t / std::min(rx, ry);
        });
    }
    void Line(uint32_t c, double x1, double y1, double x2, double y2, double t) {
        double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
        Fill(c, [=](double x, double y) {
            // s is the nearest point's place along the line, 0 at the start and 1 at the end.
            // Holding it in that range gives round ends, and a line of no length becomes a dot of
            // diameter t.
            double s = len2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / len2 : 0;
            s = s < 0 ? 0 : (s > 1 ? 1 : s);
            return std::hypot(x - (x1 + s * dx), y - (y1 + s * dy)) <= t / 2;
        });
    }
    // The triangle a, b, c (filled).
    void Triangle(uint32_t col, double ax, double ay, double bx, double by, double cx, double cy) {
        auto side = [](double px, double py, double qx, double qy, double x, double y) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        Fill(col, [=](double x, double y) {
            // A point is inside when it lies on the same side of all three edges. Both signs are
            // accepted, so the corners may be given in either direction.
            double d1 = side(ax, ay, bx, by, x, y), d2 = side(bx, by, cx, cy, x, y),
                   d3 = side(cx, cy, ax, ay, x, y);
            return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
        });
    }
    const Picture& Colour() const { return p_; }
    // The picture as a monochrome bitmap: every pixel darker than mid-grey is black.
    Picture Mono() const {
        // Rows are padded to whole bytes, so a width of 236 takes 30. The leftmost pixel is the
        // highest bit: x 10 is bit 0x20 of byte 1.
        std::vector<uint8_t> bits(size_t((p_.Width + 7) / 8) * size_t(p_.Height), 0);
        for (int y = 0; y < p_.Height; ++y)
            for (int x = 0; x < p_.Width; ++x) {
                uint32_t v = p_.Pixels[size_t(y) * size_t(p_.Width) + size_t(x)];
                int grey = int((v >> 16) & 255) + int((v >> 8) & 255) + int(v & 255);
                // The sum of the three channels is compared with three times 128, which saves a
                // division. Orange sums to 240 + 120 + 20 = 380 and would turn black.
                if (grey < 3 * 128)
                    bits[size_t(y) * size_t((p_.Width + 7) / 8) + size_t(x / 8)] |=
                        uint8_t(0x80 >> (x % 8));
            }
        return MonochromeBitmap(p_.Width, p_.Height, bits);
    }

private:
    Picture p_;
};

// The control flag, square, with its top-left corner at (x, y): white above
// the diagonal from top-left to bottom-right, ink below.
void Flag(Canvas& c, double x, double y, double s, uint32_t ink, double border) {
    c.Rect(White, x, y, x + s, y + s);
    c.Triangle(ink, x, y, x + s, y + s, x, y + s);
    // Drawn last, so that the border stays whole over the ink.
    c.Frame(Black, x, y, x + s, y + s, border);
}

Picture FlagOnStand() {
    Canvas c(236, 173);
    c.Line(Black, 70, 20, 70, 168, 5);    // the pole
    c.Line(Black, 40, 168, 100, 168, 5);  // the foot
    Flag(c, 74, 24, 110, Black, 3);
    // Marks the flag's diagonal, from its corner at (74, 24) to 110 further each way.
    c.Line(Black, 74, 24, 184, 134, 2);
    c.Frame(Black, 0, 0, 236, 173, 2);
    return c.Mono();
}

Picture MapCutOut() {
    Canvas c(380, 220);
    c.Rect(Forest, 0, 0, 380, 220);
    c.Ellipse(Open, 300, 60, 70, 45, 70);
    c.Ellipse(Lake, 90, 150, 60, 35, 60);
    // Five nested contours, from radii 30 by 18 out to 118 by 74, the outermost drawn thicker.
    for (int i = 0; i < 5; ++i)
        c.Ellipse(Contour, 210, 120, 30.0 + 22 * i, 18.0 + 14 * i, i == 4 ? 3 : 1.5);
    // A short course: start triangle, two controls, the finish.
    c.Line(Course, 60, 40, 175, 70, 2.5);
    c.Line(Course, 175, 70, 300, 150, 2.5);
    c.Line(Course, 300, 150, 330, 195, 2.5);
    // The white fills here and under the controls hide the ends of the legs before the outlines
    // are drawn. The finish has no fill, so the last leg shows right to its centre.
    c.Triangle(White, 45, 52, 75, 52, 60, 26);
    c.Line(Course, 45, 52, 75, 52, 3);
    c.Line(Course, 75, 52, 60, 26, 3);
    c.Line(Course, 60, 26, 45, 52, 3);
    c.Disc(White, 175, 70, 14);
    c.Ring(Course, 175, 70, 14, 3);
    c.Disc(White, 300, 150, 14);
    c.Ring(Course, 300, 150, 14, 3);
    c.Ring(Course, 330, 195, 15, 3);
    c.Ring(Course, 330, 195, 9, 3);
    c.Frame(Black, 0, 0, 380, 220, 2);
    return c.Colour();
}

Picture Compass() {
    Canvas c(300, 150);
    c.Rect(White, 0, 0, 300, 150);
    c.Ring(Black, 150, 75, 66, 4);
    // Eight marks, 45 degrees apart and clockwise from the top, end at radius 62, the inner edge
    // of the ring. The even ones start at 50 and are 12 long; the odd ones start at 56 and are 6
    // long.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4, r1 = i % 2 ? 56 : 50;
        c.Line(Black, 150 + r1 * std::sin(a), 75 - r1 * std::cos(a), 150 + 62 * std::sin(a),
               75 - 62 * std::cos(a), 3);
    }
    // The needle: its north half black, its south half an outline.
    c.Triangle(Black, 138, 75, 162, 75, 150, 15);
    c.Line(Black, 138, 75, 150, 135, 2);
    c.Line(Black, 162, 75, 150, 135, 2);
    c.Disc(Black, 150, 75, 5);
    c.Frame(Black, 0, 0, 300, 150, 2);
    return c.Mono();
}

Picture Placeholder() {
    Canvas c(32, 32);
    c.Frame(Black, 0, 0, 32, 32, 2);
    c.Line(Black, 2, 2, 30, 30, 2);
    c.Line(Black, 30, 2, 2, 30, 2);
    return c.Mono();
}

Picture OrangeFlag() {
    Canvas c(160, 160);
    // 8 + 144 = 152, which leaves a margin of 8 on each side of the 160.
    Flag(c, 8, 8, 144, Orange, 2);
    return c.Colour();
}

}  // namespace

std::string BuiltinPictureName(int slot) {
    return std::string("PrBildres").append(std::to_string(slot));
}

// A slot outside 0 to 4 gives a default Picture, while BuiltinPictureName makes a name for any
// number.
Picture BuiltinPicture(int slot) {
    switch (slot) {
        case 0:
            return FlagOnStand();
        case 1:
            return MapCutOut();
        case 2:
            return Compass();
        case 3:
            return Placeholder();
        case 4:
            return OrangeFlag();
        default:
            return Picture{};
    }
}

}  // namespace bv::printing
