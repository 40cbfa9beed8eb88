/*
 * Moves fonts between the stored record and the working description, and keeps point size and
 * pixel height in step through one rounding division.
 */
#include "printing/settings/fontrecord.h"

namespace bv::printing {

int32_t MulDivRound(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return 0;
    // The product is taken in 64 bits, as it can exceed 32.
    int64_t p = int64_t(a) * b;
    int64_t q = p / c, r = p % c;
    // Round the magnitude of the remainder at one half.
    if (2 * (r < 0 ? -r : r) >= (c < 0 ? -int64_t(c) : int64_t(c)))
        q += ((p < 0) != (c < 0)) ? -1 : 1;
    // The sign comes from p and c because q may be 0: -1 * 72 / 96 leaves remainder -72 and gives
    // -1.
    return int32_t(q);
}

void FontDesc::SetSize(int32_t points) {
    Size = points;
    // 11 points: 1056 / 72 is 14 remainder 48, rounded to 15, so the height is -15.
    Height = -MulDivRound(points, FontDisplayDpi, 72);
}

void FontDesc::SetHeight(int32_t pixels) {
    Height = pixels;
    Size = -MulDivRound(pixels, 72, FontDisplayDpi);
}

void ApplyFontRecord(const FontRecord& rec, FontDesc& font) {
    font.CharSet = rec.CharSet;
    font.Color = rec.Color;
    font.SetSize(rec.Size);
    font.SetHeight(rec.Height);
    font.Face = rec.Name.Str();
    font.Pitch = rec.Pitch;
    font.Style = rec.Style;
}

void StoreFontRecord(const FontDesc& font, FontRecord& rec) {
    rec.CharSet = font.CharSet;
    rec.Color = font.Color;
    rec.Height = font.Height;
    rec.Size = font.Size;
    rec.Name = font.Face;
    rec.Pitch = font.Pitch;
    rec.Style = font.Style;
}

FontRecord MakeFontRecord(std::string_view face, int32_t size, int32_t height, uint8_t style) {
    FontRecord rec{};
    rec.Size = size;
    rec.Height = height;
    rec.Name = face;
    rec.Style = style;
    return rec;
}

}  // namespace bv::printing
