#pragma once
// A description picture: 48 dot columns by 72 dot rows. The box it fills is
// square on paper, so a dot is 1.5 times as wide as it is high.
//
// Coded form (the record's Bild, 432 bytes): three bands of 24 rows, each
// three strips of 8 rows, each strip 48 bytes, one per column. The byte for
// band b, strip s, column c (from 0) is at 144 b + 48 s + c; bit 7 is the top
// row of its strip. In the import text the 432 bytes are 27 lines of 16
// numbers: line i (from 0) holds band i / 9, strip i % 3, columns
// 16 ((i / 3) % 3) onwards.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/symbolgen/layer.h"

namespace bv::symbolgen {

inline constexpr int PicCols = 48;
inline constexpr int PicRows = 72;
inline constexpr int BildBytes = 432;
inline constexpr int BildLines = 27;

using Bild = std::array<uint8_t, BildBytes>;

struct Picture {
    std::array<bool, PicCols * PicRows> dots{};

    bool At(int col, int row) const { return dots[row * PicCols + col]; }
    void Set(int col, int row, bool on = true) { dots[row * PicCols + col] = on; }
    // The box's own edges: the sheet draws a found picture with no other frame.
    void SetLeftEdge();
    void SetTopEdge();
    bool operator==(const Picture&) const = default;
};

Bild EncodeBild(const Picture& pic);
Picture DecodeBild(const Bild& bild);

// The 27 picture lines of an import record, without line ends.
std::vector<std::string> BildToLines(const Bild& bild);
// Reads 27 picture lines back; false when a line lacks a field or holds
// anything but a number 0..255.
bool LinesToBild(const std::vector<std::string>& lines, Bild& bild);

}  // namespace bv::symbolgen
