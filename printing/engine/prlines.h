#pragma once
// Rules, headings and lines of the print job.

#include <string_view>

#include "printing/settings/layer.h"

namespace bv::printing {

// A separator line of pen width 2 across the current column at the cursor,
// one pixel inside both column edges; counts the small font's descent.
void PrRule();
// The text centred in the large font, then an empty line.
void PrHeading(std::string_view text);
void PrMoveTo(int x, int y);
// A black line from the pen to (x, y) of pen width (none when width <= 0);
// the pen's width is restored afterwards.
void PrLineTo(int x, int y, int width);

}  // namespace bv::printing
