/*
 * Draws the separator rules, centred headings and plain lines of the print job. PrRule and
 * PrHeading work at the cursor under a font they push and pop themselves, and count the height
 * they use; PrMoveTo and PrLineTo take device pixels and leave the accounting alone.
 */
#include "printing/engine/prlines.h"

#include "printing/engine/jobstate.h"
#include "printing/engine/prcursor.h"
#include "printing/engine/prstacks.h"
#include "printing/engine/prvertical.h"

namespace bv::printing {

namespace {
constexpr int RuleWidth = 2;
constexpr uint32_t Black = 0;
}  // namespace

void PrRule() {
    PrintJobState& j = PrJob();
    PrPushFont('S');
    int c = j.CurrentColumn;
    int w = j.PageW / j.ColumnCount;
    int gap = (c - 1) * j.ColumnGap;
    if (PrDrawing()) {
        int old = j.Device->PenWidth();
        j.Device->SetPen(Black, RuleWidth);
        // Column 2 of two on a 600 pixel wide page, with gap 10 and margin 50, runs from 659 back
        // to 361.
        j.Device->MoveTo(w * c - 1 + j.LeftMargin + gap, j.CurY);
        j.Device->LineTo(w * (c - 1) + 1 + j.LeftMargin + gap, j.CurY);
        j.Device->SetPen(Black, old);
    }
    int descent = j.Metrics.Descent;
    j.CurY += descent;
    PrGotoX(1);
    j.UsedHeight += descent;
    PrPopFont();
    PrGotoX(1);
}

void PrHeading(std::string_view text) {
    PrPushFont('B');
    PrReserveLines("", 1);
    int col = (PrCharsPerColumn() - int(text.size())) / 2;
    PrGotoX(col > 0 ? col : 0);
    PrWriteLn(text);
    // Popped first, so the empty line counts at the caller's line height.
    PrPopFont();
    PrReserveLines("", 1);
    PrWriteLn("");
}

void PrMoveTo(int x, int y) {
    PrintJobState& j = PrJob();
    if (j.Device) j.Device->MoveTo(x, y);
}

void PrLineTo(int x, int y, int width) {
    PrintJobState& j = PrJob();
    if (!PrDrawing()) return;
    if (width <= 0) {
        j.Device->MoveTo(x, y);
        return;
    }
    int old = j.Device->PenWidth();
    j.Device->SetPen(Black, width);
    j.Device->LineTo(x, y);
    j.Device->SetPen(Black, old);
}

}  // namespace bv::printing
