/*
 * Turns row r of a course into a slot: the row's code is looked up in the control register and the
 * record copied, or the slot gets a marker or the texts of a missing control. The caller keeps one
 * tCount per course, starting at 0, and must ask for each row once and in rising order, or the
 * running numbers go wrong.
 */
#include "printing/sheets/courseslot.h"

#include "foundation/numtext.h"
#include "printing/engine/printingtexts.h"
#include "printing/sheets/sheetmessages.h"
#include "registers/controlcode.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"

namespace bv::printing {

namespace {

std::string RunningNumber(int r, int tCount) {
    // Row 1 is the start, and each "T" row so far lowers the numbers after it: with row 3 a "T",
    // row 2 gets 2 - 1 - 0 = 1 and row 4 gets 4 - 1 - 1 = 2.
    return NumText(r - 1 - tCount, 2);
}

void MarkMissing(const TrackRec& c, int r, int tCount, KontrRec& slot) {
    slot.R[0] = RunningNumber(r, tCount);
    slot.R[1] = CourseCode(c, r);
    // Slots are reused from row to row, so boxes C, G and H would otherwise keep the texts of an
    // earlier control.
    for (int k : {3, 7, 8}) slot.R[k - 1].Clear();
    constexpr PrintingText missing[3] = {PrintingText::MissingBoxD, PrintingText::MissingBoxE,
                                         PrintingText::MissingBoxF};
    for (int i = 0; i < 3; ++i) slot.R[3 + i] = ForPrint(Tx(missing[i]));
    slot.KodNr = SheetMarkerMissing;
}

}  // namespace

int CourseControls(const TrackRec& c) {
    return c.Antal < 0 ? 0 : c.Antal > MaxCourseControls ? MaxCourseControls : c.Antal;
}

std::string CourseCode(const TrackRec& c, int r) {
    return r >= 1 && r <= MaxCourseControls ? c.KodNr[r - 1].Str() : std::string();
}

bool FillCourseSlot(const TrackRec& c, int r, int& tCount, KontrRec& slot) {
    const int n = CourseControls(c);
    if (r > n) {
        slot.KodNr = r == n + 1 ? SheetMarkerClosing : SheetMarkerNothing;
        return false;
    }
    // A course row written before codes had one form ("31" for the control
    // " 31") still finds its control; the exact code comes first.
    int32_t rc = FindControlCode(CourseCode(c, r));
    bool exst = false, end = false;
    if (rc > 0) FixtSelect(Register::Kontr, RcRtn, "", rc, exst, end);
    if (!exst) {
        MarkMissing(c, r, tCount, slot);
        return false;
    }
    KontrRec& found = CourseData().Kontr;
    // A caller may pass the working record itself, which then already holds the control.
    if (&slot != &found) slot = found;
    if (!slot.KodNr.Empty() && slot.KodNr[0] == 'T')
        ++tCount;
    else if (r > 1 && r < n && slot.R[0].Empty())
        slot.R[0] = RunningNumber(r, tCount);
    return true;
}

}  // namespace bv::printing
