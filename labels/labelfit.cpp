#include "labels/labelfit.h"

#include <climits>

#include "foundation/rounding.h"
#include "labels/labelsurface.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/printengine.h"
#include "printing/engine/wraptext.h"

namespace bv::labels {

namespace {

// The order the fonts are tried in: large, medium, small, then each at half
// its point size.
constexpr char FontTries[LabelFontTries] = {'B', 'N', 'S', 'b', 'n', 's'};

// Draws the lines from (left, top) of the surface down, each starting there
// or, aligned right, ending at right.
void DrawLines(const WrappedText& w, const LabelSurface& surface, int32_t left, int32_t top,
               int32_t right, FitAlign align) {
    if (!PrDrawing()) return;
    PrinterDevice* device = PrDevice();
    const int lineHeight = w.Lines.empty() ? 0 : w.Height / int(w.Lines.size());
    const int32_t x = surface.X(left), y = surface.Y(top), xRight = surface.X(right);
    for (size_t i = 0; i < w.Lines.size(); ++i) {
        const int lineX =
            align == FitAlign::Right ? xRight - device->TextExtent(w.Lines[i]).Width : x;
        device->TextOut(lineX, y + int(i) * lineHeight, w.Lines[i]);
    }
}

// One try in the font of kind; true when the text fitted and was drawn.
bool TryFont(char kind, bool last, std::string_view text, const FitBox& box,
             const LabelSurface& surface) {
    const LabelRect& r = box.Rect;
    PrPushFont(kind);
    const int32_t widthT = r.Right - r.Left, heightT = r.Top - r.Bottom;
    const int widthPx = box.Wrap ? surface.X(r.Right) - surface.X(r.Left) : INT_MAX;
    const WrappedText w = WrapText(*PrDevice(), text, widthPx);
    const int32_t blockW = surface.Width(w.Width), blockH = surface.Height(w.Height);
    const bool fits = blockW <= widthT && blockH <= heightT;
    if (fits)
        DrawLines(w, surface, r.Left + RoundEven((widthT - blockW) / 2.0),
                  r.Top - RoundEven((heightT - blockH) / 2.0), r.Right, box.Align);
    else if (last)
        DrawLines(w, surface, r.Left, r.Top, r.Right, box.Align);
    PrPopFont();
    return fits || last;
}

}  // namespace

void DrawFitted(std::string_view text, const FitBox& box) {
    if (PrAborted() || !PrDevice()) return;
    const LabelSurface surface = CurrentLabelSurface();
    for (int i = 0; i < LabelFontTries; ++i)
        if (TryFont(FontTries[i], i == LabelFontTries - 1, text, box, surface)) return;
}

}  // namespace bv::labels
