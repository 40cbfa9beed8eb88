/*
 * Packs the sheet's layout options into a report setting, reads them back, and applies them to the
 * header texts. The flag byte counts only while the mark byte holds LayoutMarkValue, so reading
 * and storing both test the mark. The text functions take the options as an argument and do not
 * read the setting themselves.
 */
#include "printing/sheets/sheetlayout.h"

#include <cmath>

#include "foundation/decimal.h"
#include "foundation/numtext.h"
#include "printing/settings/currentsettings.h"
#include "printing/sheets/courseslot.h"

namespace bv::printing {

namespace {

constexpr uint8_t ThirdRowLinesBit = 1;
constexpr uint8_t ClimbBit = 2;
constexpr uint8_t KilometresBit = 4;
constexpr int LengthWidth = 7;
constexpr int ThirdRowLineDots = 4;

}  // namespace

SheetLayout SheetLayoutOf(const ReportSetting& setting) {
    if (setting.LayoutMark != LayoutMarkValue) return {};
    const uint8_t f = setting.LayoutFlags;
    return {(f & ThirdRowLinesBit) != 0, (f & ClimbBit) != 0, (f & KilometresBit) != 0};
}

void SetSheetLayout(ReportSetting& setting, const SheetLayout& layout) {
    const bool any = layout.ThirdRowLines || layout.Climb || layout.Kilometres;
    // A marked setting is rewritten even with every option off, or its old flags would stay in
    // force.
    if (!any && setting.LayoutMark != LayoutMarkValue) return;
    setting.LayoutMark = LayoutMarkValue;
    setting.LayoutFlags =
        uint8_t((layout.ThirdRowLines ? ThirdRowLinesBit : 0) | (layout.Climb ? ClimbBit : 0) |
                (layout.Kilometres ? KilometresBit : 0));
}

SheetLayout CurrentSheetLayout() {
    return SheetLayoutOf(PrintSettings().Report);
}

std::string SheetLengthText(const TrackRec& c, const SheetLayout& layout) {
    const int32_t m = c.BanSize[0];
    if (!layout.Kilometres) return NumText(m, LengthWidth);
    return FixedDecimals(m / 1000.0, 1) + " km";
}

std::string SheetClimbText(const TrackRec& c, const SheetLayout& layout) {
    if (!layout.Climb || c.Rise <= 0) return std::string();
    return NumText(c.Rise, 0) + " m";
}

bool EndsThirdControl(const TrackRec& c, int r, int tCount) {
    const int n = CourseControls(c);
    if (r <= 1 || r >= n) return false;
    const std::string code = CourseCode(c, r);
    if (!code.empty() && code[0] == 'T') return false;  // as the T-counter counts
    // Without T-controls row 4 gives 3 % 3 = 0 and gets the line; one T-control before it moves
    // that to row 5.
    return (r - 1 - tCount) % 3 == 0;
}

int ThirdRowLineWidth(int s) {
    return int(std::lround(ThirdRowLineDots * 2.0 * s / 10.0));
}

}  // namespace bv::printing
