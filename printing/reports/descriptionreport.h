#pragma once
// The description report of one of three kinds over the chosen entries of
// the description register: 112 one compact line per entry with its picture,
// 100 the picture bytes as numbers and the picture in all eight box
// positions, 98 a worksheet with the picture drawn dot by dot.
#include "printing/settings/layer.h"
#include "registers/epick.h"

namespace bv::printing {

inline constexpr int DescriptionSummary = 112;
inline constexpr int DescriptionData = 100;
inline constexpr int DescriptionBlank = 98;

bool IsDescriptionKind(int kind);

// The menu command: nothing when the description register is empty or the
// kind is none of the three; else the pick list and the report.
void DescriptionReport(void* owner, int kind);
// The report over the entries chosen in pick (a description pick list); whether it was printed
// whole.
bool PrintDescriptionReport(TEPick& pick, void* owner, int kind);

// The bodies of kinds 100 and 98 for the entry in the description working
// record.
void DescriptionDataListing();
void DescriptionWorksheet();

// The picture bytes listed per line of the worksheet in a column of chars
// characters of the fixed font.
int WorksheetBytesPerLine(int chars);

}  // namespace bv::printing
