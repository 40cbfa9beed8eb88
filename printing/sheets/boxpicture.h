#pragma once
// The bitmap a box of the sheet shows: the first `bands` bands (24 dot rows
// each) of a description picture, 48 dots wide; box B (k = 2) 56 dots wide,
// its columns 49 to 56 repeating column 48. In boxes A, D and G (k = 1, 4, 7)
// a strip whose first column is full (255) gets a full second column too: the
// box's left line is drawn twice as thick. The record itself is not changed.
#include "printing/engine/picture.h"
#include "printing/settings/layer.h"
#include "registers/records.h"

namespace bv::printing {

inline constexpr int BoxDots = 48;
inline constexpr int WideBoxDots = 56;
inline constexpr int BandDots = 24;
inline constexpr int BoxBands = 3;

Picture BoxBitmap(const Rutb24Rec& rec, int k, int bands);
// Whether box k draws its left line twice as thick (boxes A, D and G).
bool BoxHasThickLeftLine(int k);

}  // namespace bv::printing
