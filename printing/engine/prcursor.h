#pragma once
// Positioning and writing of the print job. Horizontal positions are character
// columns of the current font (its average character width) from the left
// edge of the current column, vertical ones lines of the current font from
// the top margin. Texts are 1252.
#include <cstdint>
#include <string_view>

#include "printing/settings/layer.h"

namespace bv::printing {

// col >= 0 columns from the current column's left edge; row >= 0 an absolute
// line from the top margin, row < 0 |row| lines down from the current one.
void PrGotoXY(int col, int row);
// As PrGotoXY for x only.
void PrGotoX(int col);
// x pixels from the current column's left edge (its gap included); y stays.
void PrGotoXPixels(int x);
// y >= 0: TopMargin + y; y < 0: |y| pixels down; x stays.
void PrGotoYPixels(int y);
// Draws at most 255 characters at the cursor; the cursor then stands right
// after the text on the same line.
void PrWrite(std::string_view text);
// PrWrite, then column 1 of the next line, then the user interface's turn.
void PrWriteLn(std::string_view text);

// The left edge of column c (1-based), gap included.
int32_t PrColumnOrigin(int c);
int PrCharsPerColumn();
int PrColumnWidth();
// The left edge of the current column without its gap.
int32_t PrColumnLeft();
int PrTextWidth(std::string_view text);
// The device's pen y.
int PrPenY();

}  // namespace bv::printing
