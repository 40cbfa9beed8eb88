/*
 * Sets, clears, moves and imports the dots of a description's picture. The bytes form three bands
 * of 24 rows, each band three strips of 8 rows, with one byte per column.
 */
#include "registers/descpicture.h"

#include <cstring>

namespace bv::registers {

namespace {

bool Inside(int x, int y) {
    return x >= 0 && x < BildWidth && y >= 0 && y < BildHeight;
}

}  // namespace

void SetBildDot(Rutb24Rec& r, int x, int y, bool on) {
    if (!Inside(x, y)) return;
    // Dot x 5, y 30 falls in band 1, strip 0, column 5, and its bit is 0x80 >> 6 = 0x02; a strip's
    // top row is the high bit.
    uint8_t& b = r.Bild[y / 24][(y % 24) / 8][x];
    const uint8_t bit = uint8_t(0x80u >> (y % 8));
    b = on ? uint8_t(b | bit) : uint8_t(b & ~bit);
}

void ClearBild(Rutb24Rec& r) {
    std::memset(r.Bild, 0, sizeof r.Bild);
}

void InvertBild(Rutb24Rec& r) {
    for (auto& band : r.Bild)
        for (auto& strip : band)
            for (uint8_t& b : strip) b = uint8_t(~b);
}

void ShiftBild(Rutb24Rec& r, int dx, int dy) {
    // The copy is the source, since r is cleared before any dot is moved.
    const Rutb24Rec was = r;
    ClearBild(r);
    for (int y = 0; y < BildHeight; ++y)
        for (int x = 0; x < BildWidth; ++x)
            if (BildDot(was, x, y)) SetBildDot(r, x + dx, y + dy, true);
}

void BildFromDarkness(Rutb24Rec& r, const std::vector<uint8_t>& darkness, int threshold) {
    ClearBild(r);
    // A wrong number of values leaves the picture cleared.
    if (darkness.size() != size_t(BildWidth) * BildHeight) return;
    for (int y = 0; y < BildHeight; ++y)
        for (int x = 0; x < BildWidth; ++x)
            if (darkness[size_t(y) * BildWidth + size_t(x)] >= threshold) SetBildDot(r, x, y, true);
}

}  // namespace bv::registers
