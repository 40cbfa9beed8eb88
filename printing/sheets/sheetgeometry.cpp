/*
 * Turns a sheet scale and a column width into pixel positions for the boxes of a sheet. The
 * functions ending in Of work from their arguments alone; SheetUnit, BoxSize, SheetsPerRow and
 * BoxX feed them the scale and column of the print job. The number of sheets side by side follows
 * the setting's scale, while box sizes and positions follow the drawing scale, which may be lower.
 */
#include "printing/sheets/sheetgeometry.h"

#include <cmath>
#include <cstdlib>

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "printing/engine/prcursor.h"
#include "printing/sheets/sheetmessages.h"
#include "printing/sheets/sheetstate.h"
#include "registers/coursedata.h"

namespace bv::printing {

namespace {

constexpr double SheetWidthUnits = 392;
constexpr double SheetRoomUnits = 413;
constexpr double BoxUnits = 48;
constexpr double WideBoxExtraUnits = 8;  // box B is 56 units wide
constexpr double TextIndentUnits = 5;

}  // namespace

int SheetScaleOf(int s) {
    return s == 0 ? 10 : s;
}

int SheetScaleValue() {
    return SheetScaleOf(CourseData().Base.SheetScale);
}

double SheetUnitOf(int s) {
    return 3.0 * SheetScaleOf(s) / 10.0;
}

int BoxSizeOf(int s) {
    return int(std::nearbyint(14.4 * SheetScaleOf(s)));
}

int SheetsPerRowOf(int columnWidth, int s) {
    int n = int(columnWidth / (SheetRoomUnits * SheetUnitOf(s)));
    return n > SheetMaxPerRow ? SheetMaxPerRow : n;
}

int WidthScaleOf(int columnWidth, int s) {
    s = SheetScaleOf(s);
    while (s > 1 && SheetsPerRowOf(columnWidth, s) < 1) --s;
    return s;
}

int SheetDrawScale() {
    const SheetState& st = Sheet();
    return st.Ready && st.DrawScale > 0 ? st.DrawScale : SheetScaleValue();
}

double BoxOffsetUnits(int k) {
    // Box 3 starts at 2 * 48 + 8 = 104 and its text (k = -3) at 109; position 9 gives 392, the
    // sheet width.
    int m = k == 0 ? 1 : std::abs(k);
    return (k < 0 ? TextIndentUnits : 0) + (m - 1) * BoxUnits + (m >= 3 ? WideBoxExtraUnits : 0);
}

int BoxXOf(int columnWidth, int n, int s, int a, int k) {
    const double u = SheetUnitOf(s);
    const double h = double(columnWidth) / (n < 1 ? 1 : n);
    // In a column of 2480 with n = 2 and s = 10, a share is 1240 and the margin (1240 - 1176) / 2
    // = 32.
    double l = (h - SheetWidthUnits * u) / 2;
    if (l < 0) l = 0;
    return int(l + h * (a - 1) + BoxOffsetUnits(k) * u);
}

double SheetUnit() {
    return SheetUnitOf(SheetDrawScale());
}

int BoxSize() {
    return BoxSizeOf(SheetDrawScale());
}

int SheetsPerRow() {
    int n = SheetsPerRowOf(PrColumnWidth(), SheetScaleValue());
    if (n >= 1) return n;
    // Every box asks; one notice per sheet job is enough.
    SheetState& st = Sheet();
    if (!st.TooWideShown) {
        st.TooWideShown = true;
        ShowMsg(PrMsgNotice, Cp(SheetTextTooWide));
    }
    return 1;
}

int BoxX(int a, int k) {
    return BoxXOf(PrColumnWidth(), SheetsPerRow(), SheetDrawScale(), a, k);
}

}  // namespace bv::printing
