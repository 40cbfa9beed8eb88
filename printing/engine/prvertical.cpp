#include "printing/engine/prvertical.h"

#include "printing/engine/jobstate.h"
#include "printing/engine/prcursor.h"
#include "printing/engine/prpage.h"

namespace bv::printing {

namespace {

bool Fits(long double h) {
    const PrintJobState& j = PrJob();
    return (long double)(j.PageH) - 1 > j.UsedHeight + h + PrFooterHeight();
}

bool FitsOrBreak(bool brk, long double h) {
    bool fits = Fits(h);
    if (!fits && brk) {
        PrNextColumn("");
        PrintJobState& j = PrJob();
        j.UsedHeight = 2 * PrSmallLineHeight() + j.Metrics.Descent;
    }
    return fits;
}

}  // namespace

int PrFooterHeight() {
    return 3 * PrSmallLineHeight();
}

void PrReservePixels(std::string_view text, long double h) {
    // An empty column gains nothing from a break: a height too large for any
    // column is printed where it stands (the header of a page lower than
    // its footer zone would otherwise break page after page).
    if (!Fits(h) && PrJob().UsedHeight > 0) PrNextColumn(text);
    PrJob().UsedHeight += h;
}

void PrReserveLines(std::string_view text, long double n) {
    PrReservePixels(text, n * PrLineHeight());
}

bool PrFitsPixels(bool brk, long double h) {
    return FitsOrBreak(brk, h);
}

bool PrFitsLines(bool brk, long double n) {
    return FitsOrBreak(brk, n * PrLineHeight());
}

bool PrFitsPixelsLines(bool brk, long double h, long double n) {
    return FitsOrBreak(brk, h + n * PrLineHeight());
}

void PrNextColumn(std::string_view text) {
    PrintJobState& j = PrJob();
    ++j.CurrentColumn;
    if (j.CurrentColumn > j.ColumnCount) {
        j.CurrentColumn = 1;
        PrFinishPage(false, true, text);
        return;
    }
    PrGotoXY(0, 0);
    j.UsedHeight = 0;
    PrReserveLines("", 2);
    PrWriteLn("");
    PrWriteLn("");
}

}  // namespace bv::printing
