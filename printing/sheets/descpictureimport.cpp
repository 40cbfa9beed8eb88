#include "printing/sheets/descpictureimport.h"

#include <algorithm>
#include <cmath>

#include "printing/engine/picturefile.h"
#include "registers/descpicture.h"

namespace bv::printing {

namespace {

int Darkness(uint32_t rgb) {
    const int r = int((rgb >> 16) & 0xFF), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
    // Integer luminance weights (ITU-R BT.601), so that no floating point
    // rounding decides a dot on the threshold.
    return 255 - (299 * r + 587 * g + 114 * b) / 1000;
}

// The mean darkness of the pixels whose middles lie in [u0, u1) x [v0, v1);
// the pixel under the region's middle when none does.
int RegionDarkness(const Picture& p, double u0, double u1, double v0, double v1) {
    const int x0 = std::max(0, int(std::ceil(u0 - 0.5))),
              x1 = std::min(p.Width, int(std::ceil(u1 - 0.5)));
    const int y0 = std::max(0, int(std::ceil(v0 - 0.5))),
              y1 = std::min(p.Height, int(std::ceil(v1 - 0.5)));
    if (x0 >= x1 || y0 >= y1) {
        const int x = std::clamp(int((u0 + u1) / 2), 0, p.Width - 1);
        const int y = std::clamp(int((v0 + v1) / 2), 0, p.Height - 1);
        return Darkness(p.Rgb(x, y));
    }
    int64_t sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += Darkness(p.Rgb(x, y));
    return int(sum / (int64_t(x1 - x0) * (y1 - y0)));
}

}  // namespace

std::vector<uint8_t> FittedDarkness(const Picture& picture, int width, int height) {
    std::vector<uint8_t> out(size_t(width) * size_t(height), 0);
    if (!picture.Valid() || width <= 0 || height <= 0) return out;
    const double s = std::min(double(width) / picture.Width, double(height) / picture.Height);
    const double ox = (width - picture.Width * s) / 2, oy = (height - picture.Height * s) / 2;
    for (int ty = 0; ty < height; ++ty)
        for (int tx = 0; tx < width; ++tx) {
            const double u0 = (tx - ox) / s, u1 = (tx + 1 - ox) / s;
            const double v0 = (ty - oy) / s, v1 = (ty + 1 - oy) / s;
            // Dots beyond the fitted picture stay white.
            if (u1 <= 0 || v1 <= 0 || u0 >= picture.Width || v0 >= picture.Height) continue;
            out[size_t(ty) * size_t(width) + size_t(tx)] =
                uint8_t(RegionDarkness(picture, u0, u1, v0, v1));
        }
    return out;
}

bool PictureDots::Load(const NativePath& path) {
    darkness_.clear();
    Picture p;
    if (!LoadPicturePath(path, p)) return false;
    darkness_ = FittedDarkness(p, BildWidth, BildHeight);
    return true;
}

void PictureDots::Apply(int threshold, Rutb24Rec& r) const {
    BildFromDarkness(r, darkness_, threshold);
}

}  // namespace bv::printing
