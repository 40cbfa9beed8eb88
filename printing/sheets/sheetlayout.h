#pragma once
// The options of the description sheet's layout that a report setting
// carries beside the sheet as it always was (all off): what the runners of
// an IOF event expect to find on it.
#include <string>

#include "printing/settings/layer.h"
#include "printing/settings/reportsetting.h"
#include "registers/records.h"

namespace bv::printing {

struct SheetLayout {
    bool ThirdRowLines = false;  // a thicker line after every third control
    bool Climb = false;          // the climb beside the length in the header row
    bool Kilometres = false;     // the length as "2.4 km"
};

inline constexpr uint8_t LayoutMarkValue = 'L';

SheetLayout SheetLayoutOf(const ReportSetting& setting);
// Stores the options with their mark; the other reserved bytes stay, and a
// setting without options that never had them keeps its bytes as they were.
void SetSheetLayout(ReportSetting& setting, const SheetLayout& layout);
// The options of the current report setting.
SheetLayout CurrentSheetLayout();

// The length of the header row: in metres right-aligned in 7, or in
// kilometres with one decimal and " km" ("2.4 km", whatever the locale).
std::string SheetLengthText(const TrackRec& c, const SheetLayout& layout);
// The climb beside it: metres and " m"; empty without the option or
// without a climb.
std::string SheetClimbText(const TrackRec& c, const SheetLayout& layout);
// Whether row r of course c, with tCount T-controls up to it, is a
// numbered control whose number is a multiple of three: the row after which
// the thicker line is drawn.
bool EndsThirdControl(const TrackRec& c, int r, int tCount);
// The pen width of that line at scale s: four dots high.
int ThirdRowLineWidth(int s);

}  // namespace bv::printing
