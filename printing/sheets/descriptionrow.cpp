#include "printing/sheets/descriptionrow.h"

#include <cmath>
#include <string>

#include "printing/engine/prcursor.h"
#include "printing/engine/prvertical.h"
#include "printing/sheets/rowbox.h"
#include "printing/sheets/sheetbox.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetstate.h"

namespace bv::printing {

namespace {

// The top third, the bottom third, then the middle: the diagonal of pass 2
// is drawn over both texts.
constexpr int PassOrder[3] = {1, 3, 2};

void DrawSlot(int pass, int i, const KontrRec& slot) {
    // Each box stands at its own edge, so that neighbouring boxes meet.
    const FrameTemplates* frames = Sheet().Frames.get();
    SlotMarker m = MarkerOf(slot);
    for (int k = 1; k <= SheetBoxes; ++k) {
        PrGotoXPixels(BoxX(i, k));
        std::string text = m == SlotMarker::None ? PrepareRowBox(slot, k, pass, frames)
                                                 : PrepareMarkedBox(m, frames);
        DrawBox(pass, i, k, text);
    }
    if (m != SlotMarker::None) return;
    PrGotoXPixels(BoxX(i, SheetClosingLine));
    PrepareClosingLine(frames);
    DrawBox(pass, i, SheetClosingLine, "");
}

}  // namespace

void PrintDescriptionRow(int count, bool closing, const KontrRec* slots) {
    const long double h = closing ? BoxSize() / 3.0L : (long double)BoxSize();
    PrFitsPixels(true, h);
    PrReservePixels("", h);
    for (int pass : PassOrder) {
        PrGotoXPixels(1);
        for (int i = 1; i <= count; ++i) {
            PrGotoXPixels(BoxX(i, 1));
            DrawSlot(pass, i, slots[i - 1]);
        }
    }
    PrGotoYPixels(-int(std::nearbyint(double(h))));
}

}  // namespace bv::printing
