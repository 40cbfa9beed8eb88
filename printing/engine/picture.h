#pragma once
// A picture as the print engine hands it to the printer device: a monochrome
// bitmap made from bits, or a colour bitmap of pixels. Either form is drawn
// stretched into a rectangle of the page.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "printing/settings/layer.h"

namespace bv::printing {

struct Picture {
    int Width = 0, Height = 0;
    bool Monochrome = false;
    // Monochrome: rows of RowBytes() bytes, top row first, the leftmost dot in
    // the highest bit of a byte; a set dot is black, a clear one white.
    std::vector<uint8_t> Bits;
    // Colour: Width x Height pixels 0x00RRGGBB, row by row from the top.
    std::vector<uint32_t> Pixels;

    int RowBytes() const { return (Width + 7) / 8; }
    // False for a picture without dots or whose data does not match its size.
    bool Valid() const;
    // Whether dot (x, y) of a monochrome picture is black.
    bool Dot(int x, int y) const;
    // The colour of dot (x, y), 0x00RRGGBB, of either form.
    uint32_t Rgb(int x, int y) const;
};

// A monochrome bitmap of width x height dots from rows of bits as above
// (missing bytes are white).
Picture MonochromeBitmap(int width, int height, const std::vector<uint8_t>& bits);
// A colour bitmap of width x height pixels, every pixel white.
Picture ColourBitmap(int width, int height);

}  // namespace bv::printing
