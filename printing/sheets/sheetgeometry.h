#pragma once
// The geometry of the control description sheet in device pixels of the page,
// from the sheet scale s in tenths (the base record's SheetScale; 0 counts as
// 10). The unit u = 3 s / 10; a box is 48 u (box B 56 u) wide and 14.4 s high,
// so the 48 x 72 dots of a picture fill it exactly (a dot 3 s / 10 wide and
// 2 s / 10 high). A sheet is 392 u wide (boxes A..H, then the closing line at
// position 9) and takes 413 u across.
#include <cstdint>

#include "printing/settings/layer.h"

namespace bv::printing {

inline constexpr int SheetMaxPerRow = 8;
inline constexpr int SheetBoxes = 8;
inline constexpr int SheetClosingLine = 9;  // the box position of the closing line

// The scale of the setting: SheetScale of the base record, 10 in place of 0.
// The reports group their sheets by it.
int SheetScaleValue();
// The scale the sheet draws at: the setting's, lowered for the job when a
// sheet would not fit across the column, and for a block of course sheets
// too tall for a page (see coursesheets). The setting's outside a sheet job.
int SheetDrawScale();
// The same rule for a given scale.
int SheetScaleOf(int s);

double SheetUnitOf(int s);
int BoxSizeOf(int s);
// Sheets side by side in a column of width pixels; 0 when not even one fits.
int SheetsPerRowOf(int columnWidth, int s);
// The largest scale from 1 up to s at which one sheet fits across the column
// (s itself when it does; 1 when nothing does).
int WidthScaleOf(int columnWidth, int s);
// The left edge of box k (k < 0: the text position of box |k|) of sheet a
// (from 1) relative to the column's left edge, for n sheets across.
int BoxXOf(int columnWidth, int n, int s, int a, int k);
// The same offset inside a sheet (of the image, at any unit): without the
// centring and the sheet's place.
double BoxOffsetUnits(int k);

// On the current print job's column, at the scale the sheet draws at.
double SheetUnit();
int BoxSize();
// 1..8, at the setting's scale. When it leaves no room for one sheet, a
// notice says so (once per SheetInit) and the answer is 1: the sheet then
// draws at the width scale.
int SheetsPerRow();
// Sheet a's box k placed in its share (one of SheetsPerRow) of the column,
// centred there at the drawing scale.
int BoxX(int a, int k);

}  // namespace bv::printing
