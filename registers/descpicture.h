#pragma once
// Editing the 48 x 72 dot picture of a description (Rutb24Rec.Bild) by its
// dots: the dot editor of the description dialog and the import of a picture
// file work through these, so that the coding of the bytes lives in
// records.cpp and here only.
#include <cstdint>
#include <vector>

#include "registers/layer.h"
#include "registers/records.h"

namespace bv::registers {

inline constexpr int BildWidth = 48;
inline constexpr int BildHeight = 72;

// Sets or clears dot (x 0..47, y 0..71); a dot outside is ignored.
void SetBildDot(Rutb24Rec& r, int x, int y, bool on);
// Every dot clear.
void ClearBild(Rutb24Rec& r);
// Every dot the other way.
void InvertBild(Rutb24Rec& r);
// Moves the picture dx dots right and dy dots down (each -1, 0 or 1); dots
// moved off the edge are lost, the row or column that comes in is clear.
void ShiftBild(Rutb24Rec& r, int dx, int dy);
// The picture from darkness values, 48 x 72 of them row by row from the top
// (0 white, 255 black): a dot where the value is at least threshold.
void BildFromDarkness(Rutb24Rec& r, const std::vector<uint8_t>& darkness, int threshold);

}  // namespace bv::registers
