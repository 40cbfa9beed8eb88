/*
 * Turns the column-wise dot bytes of a record into a row-wise one-bit picture for one box. Each
 * source byte holds eight dots below one another, highest bit on top, and is spread over eight
 * picture rows.
 */
#include "printing/sheets/boxpicture.h"

namespace bv::printing {

namespace {

constexpr int Strips = 3;
constexpr uint8_t FullColumn = 255;

// The byte of band b, strip t, dot column c (from 0) as the box draws it.
uint8_t DrawnByte(const Rutb24Rec& rec, int k, int b, int t, int c) {
    const uint8_t* strip = rec.Bild[b][t];
    // Columns past the 48th, asked for only in the wide box, repeat the last one.
    if (c >= BoxDots) c = BoxDots - 1;
    if (c == 1 && BoxHasThickLeftLine(k) && strip[0] == FullColumn) return FullColumn;
    return strip[c];
}

}  // namespace

bool BoxHasThickLeftLine(int k) {
    return k == 1 || k == 4 || k == 7;
}

Picture BoxBitmap(const Rutb24Rec& rec, int k, int bands) {
    if (bands < 1) bands = 1;
    if (bands > BoxBands) bands = BoxBands;
    const int w = k == 2 ? WideBoxDots : BoxDots;
    Picture p = MonochromeBitmap(w, bands * BandDots, {});
    const int rowBytes = p.RowBytes();
    for (int b = 0; b < bands; ++b)
        for (int t = 0; t < Strips; ++t)
            for (int c = 0; c < w; ++c) {
                uint8_t byte = DrawnByte(rec, k, b, t, c);
                for (int bit = 0; bit < 8; ++bit) {
                    if (!(byte & (0x80 >> bit))) continue;
                    int y = b * BandDots + t * 8 + bit;
                    // Band 1, strip 2, bit 3 is row 24 + 16 + 3 = 43; column 10 is mask 0x20 in
                    // the second byte of that row.
                    p.Bits[size_t(y * rowBytes + c / 8)] |= uint8_t(0x80 >> (c % 8));
                }
            }
    return p;
}

}  // namespace bv::printing
