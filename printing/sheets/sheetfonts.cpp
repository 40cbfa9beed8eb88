/*
 * Builds the sheet's fonts from one scale, so a new scale needs a new set; at s = 8 the printed
 * factors 1.4, 1.2 and 0.65 give heights 11, 10 and 5.
 */
#include "printing/sheets/sheetfonts.h"

#include <cmath>

namespace bv::printing {

namespace {

FontDesc SheetFont(const char* face, uint8_t pitch, double height) {
    FontDesc f;
    f.Face = face;
    f.Pitch = pitch;
    f.Style = FontBold;
    f.Color = 0;
    f.SetHeight(int32_t(std::nearbyint(height)));
    return f;
}

}  // namespace

SheetFonts MakeSheetFonts(int s, const SheetFontFactors& f) {
    return SheetFonts{
        SheetFont("Arial", PitchVariable, f.Large * s),
        SheetFont("Arial", PitchVariable, f.Medium * s),
        SheetFont("Courier", PitchFixed, f.Fixed * s),
    };
}

}  // namespace bv::printing
