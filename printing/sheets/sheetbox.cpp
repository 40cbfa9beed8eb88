#include "printing/sheets/sheetbox.h"

#include <cmath>
#include <string>

#include "printing/engine/jobstate.h"
#include "printing/engine/prcursor.h"
#include "printing/engine/printjob.h"
#include "printing/engine/prlines.h"
#include "printing/engine/prpictures.h"
#include "printing/engine/prstacks.h"
#include "printing/sheets/boxtext.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetstate.h"
#include "registers/coursedata.h"

namespace bv::printing {

namespace {

constexpr int SlashPenWidth = 5;

// The left edge of the current column as the boxes are placed on it, so that
// texts and diagonals stand in the boxes of every column.
int ColumnX() {
    return PrColumnOrigin(PrJob().CurrentColumn);
}

// Draws text with its top-left corner at (x, y) in font, as text output that
// moves the pen, for this one call; the font and the engine's cursor are
// restored afterwards.
void TextAt(int x, int y, const FontDesc& font, std::string_view text) {
    PrinterDevice* d = PrDevice();
    if (!d || !PrDrawing()) return;
    if (!PrPushFontObject(font)) return;
    d->MoveTo(x, y);
    d->WriteAtPen(text);
    PrPopFont();
    const PrintJobState& j = PrJob();
    d->MoveTo(j.CurX, j.CurY);
}

int TextWidthIn(const FontDesc& font, std::string_view text) {
    if (!PrPushFontObject(font)) return 0;
    const int w = PrTextWidth(text);
    PrPopFont();
    return w;
}

// The top of a box text in a pass, below the pen's y.
int TextOffset(int pass, bool medium) {
    const double box = BoxSize();
    const double q = medium ? box / 6 : box / 12;
    double off = pass == 1 ? q / 2 : pass == 2 ? box / 3 - q : 2 * box / 3 - q;
    return int(std::nearbyint(off));
}

void Slash(int a, int k) {
    const int y = PrPenY();
    PrPushPos();
    PrMoveTo(ColumnX() + BoxX(a, k + 1), y);
    PrLineTo(ColumnX() + BoxX(a, k), y + BoxSize(), SlashPenWidth);
    PrPopPos();
}

}  // namespace

void DrawBox(int pass, int a, int k, std::string_view text) {
    const int bands = BoxPictureBands(text);
    if (bands == 0) return;
    if (pass == 1) {
        const double s = SheetDrawScale();
        PrStretchBitmap(Sheet().Pictures.Of(CourseData().Rutb24, k, bands), 2 * s / 10, 3 * s / 10);
    }
    DrawBoxText(pass, a, k, text);
}

void DrawBoxText(int pass, int a, int k, std::string_view text) {
    if (BoxDrawsSlash(pass, k, text)) {
        Slash(a, k);
        return;
    }
    ShownBoxText shown = BoxTextShown(pass, k, text);
    if (shown.Text.empty()) return;
    const SheetFonts& f = Sheet().Fonts;
    MeasurePlace place{ColumnX() + BoxX(a, -k), shown.Medium ? f.Medium : f.Fixed};
    if (shown.Measure) {
        // The room ends as far inside the box's right edge as the text begins inside its left.
        const int right = ColumnX() + BoxX(a, k + 1) - (BoxX(a, -k) - BoxX(a, k));
        place = PlaceMeasure(pass, place.X, right, place.Font, shown.Text, TextWidthIn);
    }
    TextAt(place.X, PrPenY() + TextOffset(pass, shown.Medium), place.Font, shown.Text);
}

void DrawHeaderText(int a, int k, std::string_view text) {
    if (text.size() > HeaderTextLimit) text = text.substr(0, HeaderTextLimit);
    if (text.empty()) return;
    TextAt(ColumnX() + BoxX(a, -k), PrPenY() + BoxSize() / 6, Sheet().Fonts.Large, text);
}

}  // namespace bv::printing
