#pragma once
// The scale a block of course sheets prints at. A sheet is never split
// across columns or pages, and no page is left with only its headers: a
// block that fits where the cursor stands prints there at the job's scale;
// one that does not starts the next column or page, unless nothing but
// headers stands on this one yet; where it then still does not fit, it
// prints at the largest scale (in tenths) at which it does. A notice says
// once per job that a block was printed smaller.

#include <functional>

#include "printing/settings/layer.h"
#include "printing/sheets/sheetfonts.h"

namespace bv::printing {

// The height of the count line above a block in the sheet fonts f.
int CountLineHeight(const SheetFonts& f);
// The height a block of rows control rows needs at scale s: three lines of
// the report's medium font for what follows it, the count line, and its
// rows with the header and the closing row, whichever of the reckoning of
// the fit and the rows themselves is the larger.
long double CourseBlockHeight(int s, int rows);
// Breaks column or page where the block may not stand and answers its
// scale; the sheet still draws at the job's scale.
int CourseBlockScale(int rows);
// The same for a block of the height height(s) at scale s (the words of a
// sheet take rows of their own).
int CourseBlockScaleOf(const std::function<long double(int)>& height);
// Notes that a block was printed on the current page and column.
void NoteCourseBlockPrinted();

}  // namespace bv::printing
