/*
 * Chooses a window scale from the stored setting or the screen, shrinks it until a window fits,
 * and recomputes the place of anchored controls one axis at a time when the client size changes.
 */
#include "app/program/windowscale.h"

#include <algorithm>
#include <cmath>

namespace bv::app {

int ScreenFormScale(int screenWidth, int screenHeight) {
    // Integer division counts whole windows only: 3440 x 1440 gives min(6, 4) = 4, hence 133.
    int k = std::min(screenWidth / MainDesignWidth, screenHeight / MainDesignHeight);
    double f = std::max(k / 3.0, 1.0);
    return std::min(static_cast<int>(std::lround(f * 100)), MaxFormScale);
}

int StartFormScale(int screenWidth, int screenHeight, int storedScale) {
    if (storedScale >= MinFormScale && storedScale <= MaxFormScale) return storedScale;
    return ScreenFormScale(screenWidth, screenHeight);
}

int FittingFormScale(int scale, int outerW, int outerH, int availW, int availH) {
    if (outerW <= 0 || outerH <= 0) return scale;
    // std::clamp needs scale to be at least MinFormScale. At scale 200, a width of 1000 in 750
    // available gives 0.75, so 150.
    const double f = std::min({1.0, double(availW) / outerW, double(availH) / outerH});
    return std::clamp(static_cast<int>(std::floor(scale * f)), MinFormScale, scale);
}

int Scaled(int v, int scale) {
    return static_cast<int>(std::lround(v * scale / 100.0));
}

namespace {

// One axis: start and length within a client that grows from `from` to `to`.
void AnchorAxis(int& start, int& length, bool low, bool high, int from, int to) {
    int grow = to - from;
    if (low && high) {
        length = std::max(0, length + grow);
    } else if (high) {
        start += grow;
    } else if (!low) {
        // A zero from has no proportion. Start 40, length 20, client 100 to 200: the centre moves
        // from 50 to 100, the start to 90.
        if (from > 0)
            start =
                static_cast<int>(std::lround((start + length / 2.0) * to / from - length / 2.0));
    }
}

}  // namespace

Box AnchorBox(const Box& b, int anchors, int fromW, int fromH, int toW, int toH) {
    Box r = b;
    AnchorAxis(r.Left, r.Width, anchors & AnchorLeft, anchors & AnchorRight, fromW, toW);
    AnchorAxis(r.Top, r.Height, anchors & AnchorTop, anchors & AnchorBottom, fromH, toH);
    return r;
}

}  // namespace bv::app
