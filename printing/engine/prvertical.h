#pragma once
// Vertical accounting of the print job. UsedHeight counts the pixels taken on
// the current column; below the body the footer zone of three small-font
// lines stays free. A height h fits when PageH - 1 > UsedHeight + h + footer
// (strictly greater). The continuation text names what a page broken here
// continues, in its footer and in the next page's header.
#include <string_view>

#include "printing/settings/layer.h"

namespace bv::printing {

// Make room for h pixels (n lines of the current font), breaking column or
// page first when they do not fit, and count them.
void PrReservePixels(std::string_view text, long double h);
void PrReserveLines(std::string_view text, long double n);
// Whether h pixels (n lines, h + n lines) fit; with brk set, a height that
// does not fit breaks column or page. The answer is the one before the
// break; nothing is counted.
bool PrFitsPixels(bool brk, long double h);
bool PrFitsLines(bool brk, long double n);
bool PrFitsPixelsLines(bool brk, long double h, long double n);
// The next column, or the next page after the last column.
void PrNextColumn(std::string_view text);
// The height of the footer zone: three lines of the small font.
int PrFooterHeight();

}  // namespace bv::printing
