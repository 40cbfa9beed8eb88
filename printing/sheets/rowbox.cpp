/*
 * Chooses what a box shows: the picture goes into the shared working record Rutb24 and the text
 * comes back as the return value, so a box must be drawn before the next one is prepared.
 */
#include "printing/sheets/rowbox.h"

#include "printing/sheets/boxtext.h"
#include "printing/sheets/sheetframes.h"
#include "printing/sheets/sheetmessages.h"
#include "registers/coursedata.h"

namespace bv::printing {

SlotMarker MarkerOf(const KontrRec& slot) {
    if (slot.KodNr == SheetMarkerClosing) return SlotMarker::Closing;
    if (slot.KodNr == SheetMarkerNothing) return SlotMarker::Nothing;
    return SlotMarker::None;
}

std::string PrepareRowBox(const KontrRec& slot, int k, int pass, const FrameTemplates* frames) {
    const std::string t = slot.R[k - 1].Str();
    // Tested before the frame is set, since the frame would overwrite the picture just found.
    if (FindDescription(t)) return std::string();
    CourseData().Rutb24 = FrameOf(frames, RowTakesTopFrame(slot) ? SheetFrame::U : SheetFrame::VU);
    bool split = t.find('_') != std::string::npos || t.find('/') != std::string::npos;
    // Without a separator only the middle holds the text; the frame is drawn in pass 1.
    if (!split && pass != 2) return std::string();
    return SplitBoxText(pass, t);
}

std::string PrepareMarkedBox(SlotMarker m, const FrameTemplates* frames) {
    // Anything but Closing counts as nothing here, so a slot marked None must go to PrepareRowBox
    // instead.
    const bool closing = m == SlotMarker::Closing;
    CourseData().Rutb24 = FrameOf(frames, closing ? SheetFrame::U : SheetFrame::Blank);
    return closing ? SheetMarkerClosing : SheetMarkerNothing;
}

void PrepareClosingLine(const FrameTemplates* frames) {
    CourseData().Rutb24 = FrameOf(frames, SheetFrame::V);
}

}  // namespace bv::printing
