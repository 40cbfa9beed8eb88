/*
 * Chooses the scale of a course block by comparing its height with the room left on the column,
 * breaking to a new column or page when it has to. The height comes from a function of the scale,
 * asked anew for each scale tried. NoteCourseBlockPrinted belongs after each printed block: the
 * page and column it stores in the sheet state decide whether the next block may shrink in place
 * or must move on.
 */
#include "printing/sheets/courseblockscale.h"

#include <algorithm>

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/prstacks.h"
#include "printing/engine/prvertical.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetmessages.h"
#include "printing/sheets/sheetstate.h"

namespace bv::printing {

namespace {

// A failed push leaves nothing to pop; the font already in use is measured instead.
int LineHeightOf(const FontDesc& font) {
    if (!PrPushFontObject(font)) return PrLineHeight();
    const int h = PrLineHeight();
    PrPopFont();
    return h;
}

int ReportMediumLineHeight() {
    if (!PrPushFont('N')) return PrLineHeight();
    const int h = PrLineHeight();
    PrPopFont();
    return h;
}

// The room left on the current column: a height h fits when h < room.
long double Room() {
    const PrintJobState& j = PrJob();
    return (long double)(j.PageH) - 1 - j.UsedHeight - PrFooterHeight();
}

bool BlockOnThisPage() {
    const SheetState& st = Sheet();
    return st.BlockPage == PrJob().JobPages && st.BlockColumn == PrJob().CurrentColumn;
}

// The largest scale up to s at which the block fits the room; 0 for none.
int LargestFitting(int s, const std::function<long double(int)>& height) {
    const long double room = Room();
    for (; s >= 1; --s)
        if (height(s) < room) return s;
    return 0;
}

void NoteShrunk() {
    SheetState& st = Sheet();
    if (st.ShrunkShown) return;
    st.ShrunkShown = true;
    ShowMsg(PrMsgNotice, Cp(SheetTextTooTall));
}

}  // namespace

int CountLineHeight(const SheetFonts& f) {
    return LineHeightOf(f.Large) + LineHeightOf(f.Medium);
}

long double CourseBlockHeight(int s, int rows) {
    const long double countLine = CountLineHeight(MakeSheetFonts(s, PrintedSheetFactors));
    const long double box = BoxSizeOf(s);
    const long double reckoned =
        3.0L * ReportMediumLineHeight() + countLine + (box + 1) * rows + box / 3;
    // Larger than reckoned when a box is taller than three medium lines plus a pixel per row: with
    // medium lines of 20 and 10 rows, that is any box above 70.
    const long double drawn = countLine + box * (rows + 1) + box / 3;
    return std::max(reckoned, drawn);
}

int CourseBlockScale(int rows) {
    return CourseBlockScaleOf([rows](int s) { return CourseBlockHeight(s, rows); });
}

int CourseBlockScaleOf(const std::function<long double(int)>& height) {
    const int job = Sheet().JobScale > 0 ? Sheet().JobScale : SheetScaleValue();
    if (height(job) < Room()) return job;
    // Shrinking in place is tried only where no block is noted on this column.
    int s = BlockOnThisPage() ? 0 : LargestFitting(job, height);
    if (s == 0) {
        PrFitsPixels(true, height(job));
        // The search starts from the job's scale again, so a block that fits after the break keeps
        // its full size.
        s = LargestFitting(job, height);
    }
    // Not even the smallest scale fits a page: the block is printed as it
    // comes, at the smallest.
    if (s == 0) s = 1;
    if (s < job) NoteShrunk();
    return s;
}

void NoteCourseBlockPrinted() {
    SheetState& st = Sheet();
    st.BlockPage = PrJob().JobPages;
    st.BlockColumn = PrJob().CurrentColumn;
}

}  // namespace bv::printing
