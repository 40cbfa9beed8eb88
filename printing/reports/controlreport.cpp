/*
 * Prints the controls that a pick delivers as rows of descriptions, then an end line with the
 * number printed and the number in the register. ControlReport makes the pick and
 * PrintControlReport hands ControlBody to RunReport; ControlWalk then fills, prints and closes row
 * after row. One slot per column carries over from row to row, so a column can get a closing row
 * under its last control, at the end as well as before a break. Abort is checked before each row
 * is printed, because Cancel can be heard while controls are taken.
 */
#include "printing/reports/controlreport.h"

#include <cmath>
#include <vector>

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/numtext.h"
#include "printing/engine/printengine.h"
#include "printing/engine/printingtexts.h"
#include "printing/engine/prmessages.h"
#include "printing/reports/reportframe.h"
#include "printing/reports/reportheaders.h"
#include "printing/sheets/descriptionrow.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetmessages.h"
#include "registers/coursedata.h"

namespace bv::printing {

namespace {

// Invariant: a slot holds a control of the current row, or a marker: "exi"
// where a column still waits for its closing row, "nul" where nothing is.
using Slots = std::vector<KontrRec>;

bool Is(const KontrRec& slot, const char* marker) {
    return slot.KodNr.Str() == marker;
}

void Mark(KontrRec& slot, const char* marker) {
    slot.KodNr = marker;
}

// A column that held a control needs its closing row; a closed one nothing.
void Flip(KontrRec& slot) {
    Mark(slot, Is(slot, SheetMarkerClosing) ? SheetMarkerNothing : SheetMarkerClosing);
}

// Start, finish and T-controls keep their own box A; the others get their
// running number.
bool TakesNumber(const KontrRec& k) {
    const std::string code = k.KodNr.Str();
    return code.empty() || (code[0] != 'M' && code[0] != 'S' && code[0] != 'T');
}

// IsamSuccess reports on the call just made, so it is asked right after; a null file or a failed
// count gives 0.
int32_t RegisterRecords(IsamFileBlockPtr file) {
    if (!file) return 0;
    const int32_t n = UsedRecs(file);
    return IsamSuccess() ? n : 0;
}

class ControlWalk {
public:
    ControlWalk(TEPick& pick, int n, int w) : pick_(pick), n_(n), slots_(static_cast<size_t>(w)) {
        // Starting as closing makes a column unused in the first row flip to nothing, so no
        // closing row is printed under an empty column.
        for (KontrRec& s : slots_) {
            ClearRec(s);
            Mark(s, SheetMarkerClosing);
        }
    }
    void Run();
    int Printed() const { return c_; }

private:
    int FillRow();
    void Take(int slot);
    void CloseColumnsIfFull(int filled);
    void CloseAll();
    int Width() const { return int(slots_.size()); }

    TEPick& pick_;
    int n_;
    Slots slots_;
    int c_ = 0;   // controls printed so far
    int ix_ = 0;  // the next pick index
    bool ended_ = false;
};

void ControlWalk::Take(int slot) {
    KontrRec& k = CourseData().Kontr;
    ShowMsg(PrMsgStatus, k.KodNr.Str());
    ++c_;
    PrShowCounts(c_, n_);
    PrShowStatus(2, ForWindow(Tx(PrintingText::StatusCode)) + k.KodNr.Str());
    KontrRec& s = slots_[size_t(slot)];
    // The number goes into the copy, so the shared record keeps its own box A. Numbers count every
    // control taken: after S1, the codes 31 and 32 get 2 and 3.
    s = k;
    if (TakesNumber(k)) s.R[0] = NumText(c_, 2);
}

int ControlWalk::FillRow() {
    int filled = 0;
    while (filled < Width() && !PrAborted()) {
        if (pick_.GetPickData(ix_) <= 0) {
            ended_ = true;
            break;
        }
        ++ix_;
        Take(filled++);
    }
    // With 5 controls in 3 columns the second row is 4, 5, closing; CloseAll then gives closing,
    // closing, nothing.
    for (int i = filled; i < Width(); ++i) Flip(slots_[size_t(i)]);
    return filled;
}

void ControlWalk::CloseColumnsIfFull(int filled) {
    const long double room = std::lround(1.5 * BoxSize());
    // Asks without breaking: the closing row must be printed under the old columns before the
    // second call breaks.
    if (PrFitsPixels(false, room)) return;
    for (KontrRec& s : slots_) Flip(s);
    PrintDescriptionRow(filled, true, slots_.data());
    PrFitsPixels(true, room);
}

void ControlWalk::CloseAll() {
    bool any = false;
    for (KontrRec& s : slots_) {
        if (!Is(s, SheetMarkerNothing)) Flip(s);
        any = any || !Is(s, SheetMarkerNothing);
    }
    if (any && !PrAborted()) PrintDescriptionRow(Width(), true, slots_.data());
}

void ControlWalk::Run() {
    while (!ended_ && !PrAborted()) {
        const int filled = FillRow();
        // Printed even when no control was taken, since the columns flipped by FillRow may still
        // need their closing row.
        if (!PrAborted()) PrintDescriptionRow(Width(), false, slots_.data());
        if (filled > 0 && !PrAborted()) CloseColumnsIfFull(filled);
    }
    CloseAll();
}

void ControlBody(TEPick& pick, int n) {
    const int w = SheetsPerRow();
    CourseData().Base.CurrentDay = 0;
    ControlReportHeader();
    PrShowStatus(1, ForWindow(Tx(PrintingText::StatusControls)));
    ControlWalk walk(pick, n, w);
    walk.Run();
    PrRule();
    PrReserveLines("", 2);
    PrWriteLn(ControlReportEndLine(walk.Printed(), RegisterRecords(CourseData().KontrFile)));
}

}  // namespace

std::string ControlReportEndLine(int printed, int inRegister) {
    return ForPrint(Tx(PrintingText::ControlEndLine)) + NumText(printed, 4) + " [" +
           NumText(inRegister, 4) + "]";
}

bool PrintControlReport(TEPick& pick, void* owner) {
    return RunReport(pick, ControlReportTitle,
                     ForPrint(Tx(PrintingText::ControlHeading)) + ReportSizeAndScale(), owner,
                     ControlBody);
}

void ControlReport(void* owner) {
    // An empty or unreadable register prints nothing, and no pick is made.
    if (RegisterRecords(CourseData().KontrFile) <= 0) return;
    TKontrPick pick(Cp(ControlPickCaption), true);
    PrintControlReport(pick, owner);
}

}  // namespace bv::printing
