// The label draw operation: the picture of a picture label, or the text in the
// first font it fits, centred.
#include <cmath>
#include <string>

#include "foundation/numtext.h"
#include "labels/etikettrec.h"
#include "labels/labelprint.h"
#include "labels/labelsurface.h"
#include "labels/labeltext.h"
#include "printing/jobstate.h"
#include "printing/printengine.h"

namespace {

// The order the fonts are tried in: large, medium, small, then each at half
// its point size.
constexpr char FontTries[LabelFontTries] = {'B', 'N', 'S', 'b', 'n', 's'};

int32_t RoundEven(double v) {
    return int32_t(std::nearbyint(v));
}

// Draws the wrapped lines from (left, top) of the surface down, without
// clipping.
void DrawLines(const WrappedText& w, const LabelSurface& surface, int32_t left, int32_t top) {
    if (!PrDrawing()) return;
    PrinterDevice* device = PrDevice();
    const int lineHeight = w.Lines.empty() ? 0 : w.Height / int(w.Lines.size());
    const int32_t x = surface.X(left), y = surface.Y(top);
    for (size_t i = 0; i < w.Lines.size(); ++i)
        device->TextOut(x, y + int(i) * lineHeight, w.Lines[i]);
}

// One try in the font of kind; true when the text fitted and was drawn.
bool TryFont(char kind, bool last, std::string_view text, const LabelRect& r,
             const LabelSurface& surface) {
    PrPushFont(kind);
    const int32_t widthT = r.Right - r.Left, heightT = r.Top - r.Bottom;
    const int widthPx = surface.X(r.Right) - surface.X(r.Left);
    const WrappedText w = WrapText(*PrDevice(), text, widthPx);
    const int32_t blockW = surface.Width(w.Width), blockH = surface.Height(w.Height);
    const bool fits = blockW <= widthT && blockH <= heightT;
    if (fits)
        DrawLines(w, surface, r.Left + RoundEven((widthT - blockW) / 2.0),
                  r.Top - RoundEven((heightT - blockH) / 2.0));
    else if (last)
        DrawLines(w, surface, r.Left, r.Top);
    PrPopFont();
    return fits || last;
}

}  // namespace

void LabelDraw(std::string_view text, const LabelRect& rect) {
    LabelPrintState& s = LabelPrint();
    PrShowStatus(1, FirstLine(text));
    ++s.Drawn;
    PrShowStatus(3, "Antal :" + NumText(s.Drawn, 3));
    const LabelSurface surface = CurrentLabelSurface();
    std::string path;
    if (IsPictureLabel(text, &path)) {
        PrDrawPictureFile(surface.X(rect.Left), surface.Y(rect.Top), surface.X(rect.Right),
                          surface.Y(rect.Bottom), path);
        return;
    }
    if (PrAborted() || !PrDevice()) return;
    for (int i = 0; i < LabelFontTries; ++i)
        if (TryFont(FontTries[i], i == LabelFontTries - 1, text, rect, surface)) return;
}
