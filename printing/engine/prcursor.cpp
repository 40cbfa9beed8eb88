#include "printing/engine/prcursor.h"

#include "printing/engine/jobstate.h"

namespace bv::printing {

namespace {

// The most characters one write draws.
constexpr size_t MaxWriteChars = 255;

void MovePen() {
    PrintJobState& j = PrJob();
    if (j.Device) j.Device->MoveTo(j.CurX, j.CurY);
}

int CharWidth() {
    return PrJob().Metrics.AverageCharWidth;
}

}  // namespace

int32_t PrColumnOrigin(int c) {
    const PrintJobState& j = PrJob();
    return (j.PageW / j.ColumnCount) * (c - 1) + j.LeftMargin + (c - 1) * j.ColumnGap;
}

void PrGotoXY(int col, int row) {
    PrintJobState& j = PrJob();
    j.CurX = PrColumnOrigin(j.CurrentColumn) + col * CharWidth();
    if (row >= 0)
        j.CurY = j.TopMargin + row * PrLineHeight();
    else
        j.CurY += -row * PrLineHeight();
    MovePen();
}

void PrGotoX(int col) {
    PrintJobState& j = PrJob();
    j.CurX = PrColumnOrigin(j.CurrentColumn) + col * CharWidth();
    MovePen();
}

void PrGotoXPixels(int x) {
    PrintJobState& j = PrJob();
    j.CurX = PrColumnOrigin(j.CurrentColumn) + x;
    MovePen();
}

void PrGotoYPixels(int y) {
    PrintJobState& j = PrJob();
    if (y >= 0)
        j.CurY = j.TopMargin + y;
    else
        j.CurY += -y;
    MovePen();
}

void PrWrite(std::string_view text) {
    if (!PrDrawing()) return;
    PrintJobState& j = PrJob();
    if (text.size() > MaxWriteChars) text = text.substr(0, MaxWriteChars);
    j.Device->MoveTo(j.CurX, j.CurY);
    j.Device->WriteAtPen(text);
    j.CurX = j.Device->PenX();
    j.CurY = j.Device->PenY();
}

// The line ends after the text, so where the pen would stand after it is of no
// use: the text is drawn at the cursor without measuring it (a list of many
// lines would otherwise shape every text twice, once to draw and once to
// measure).
void PrWriteLn(std::string_view text) {
    if (PrDrawing()) {
        PrintJobState& j = PrJob();
        if (text.size() > MaxWriteChars) text = text.substr(0, MaxWriteChars);
        j.Device->TextOut(j.CurX, j.CurY, text);
    }
    PrGotoXY(1, -1);
    PrPumpEvents();
}

int PrCharsPerColumn() {
    int w = CharWidth();
    return w > 0 ? PrColumnWidth() / w : 0;
}

int PrColumnWidth() {
    const PrintJobState& j = PrJob();
    return j.PageW / j.ColumnCount;
}

int32_t PrColumnLeft() {
    return PrColumnWidth() * (PrJob().CurrentColumn - 1) + PrJob().LeftMargin;
}

int PrTextWidth(std::string_view text) {
    const PrintJobState& j = PrJob();
    return j.Device ? j.Device->TextExtent(text).Width : 0;
}

int PrPenY() {
    const PrintJobState& j = PrJob();
    return j.Device ? j.Device->PenY() : 0;
}

}  // namespace bv::printing
