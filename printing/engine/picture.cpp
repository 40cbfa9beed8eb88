/*
 * Builds pictures in either form and reads single dots from them. Both builders size the data to
 * the dimensions, which is what Valid checks.
 */
#include "printing/engine/picture.h"

namespace bv::printing {

bool Picture::Valid() const {
    if (Width <= 0 || Height <= 0) return false;
    if (Monochrome) return Bits.size() == size_t(RowBytes()) * size_t(Height);
    return Pixels.size() == size_t(Width) * size_t(Height);
}

bool Picture::Dot(int x, int y) const {
    // No bounds check: the caller keeps x and y inside. Dot x = 10 is in byte 1 of its row,
    // shifted down by 5.
    uint8_t b = Bits[size_t(y) * size_t(RowBytes()) + size_t(x / 8)];
    return (b >> (7 - x % 8)) & 1;
}

uint32_t Picture::Rgb(int x, int y) const {
    if (Monochrome) return Dot(x, y) ? 0x000000u : 0xFFFFFFu;
    return Pixels[size_t(y) * size_t(Width) + size_t(x)];
}

Picture MonochromeBitmap(int width, int height, const std::vector<uint8_t>& bits) {
    Picture p;
    // A negative size becomes 0, since as size_t it would ask for a huge buffer.
    p.Width = width > 0 ? width : 0;
    p.Height = height > 0 ? height : 0;
    p.Monochrome = true;
    p.Bits = bits;
    p.Bits.resize(size_t(p.RowBytes()) * size_t(p.Height), 0);
    return p;
}

Picture ColourBitmap(int width, int height) {
    Picture p;
    p.Width = width > 0 ? width : 0;
    p.Height = height > 0 ? height : 0;
    p.Pixels.assign(size_t(p.Width) * size_t(p.Height), 0xFFFFFFu);
    return p;
}

}  // namespace bv::printing
