#pragma once
// The three fonts of a description sheet, all black and bold, their heights
// display pixels (rounded) proportional to the sheet scale s:
//   Large  "Arial"   variable  f_large s    designation and length; the count line
//   Medium "Arial"   variable  f_medium s   box texts of up to 3 characters (4 in box B)
//   Fixed  "Courier" fixed     f_fixed s    box texts of 4 to 6 characters
// The printed sheet uses 1.4, 1.2 and 0.65; the course image 2.0, 1.8 and 0.7.
#include "printing/settings/fontrecord.h"
#include "printing/settings/layer.h"

namespace bv::printing {

struct SheetFonts {
    FontDesc Large, Medium, Fixed;
};

struct SheetFontFactors {
    double Large, Medium, Fixed;
};

inline constexpr SheetFontFactors PrintedSheetFactors{1.4, 1.2, 0.65};
inline constexpr SheetFontFactors ImageSheetFactors{2.0, 1.8, 0.7};

SheetFonts MakeSheetFonts(int s, const SheetFontFactors& f);

}  // namespace bv::printing
