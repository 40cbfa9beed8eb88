/*
 * Walks the positions of a label sheet and calls a draw operation for each copy, inside a print
 * job that it opens and closes. The calls go in the order LabelPrintStart, LabelPrintNext for each
 * label, LabelPrintEnd. They share one LabelPrintState kept in the current core, which holds the
 * position, the copies and the saved setting. NextPosition moves that position on, and LabelRectAt
 * turns its row and column into a rectangle.
 */
#include "labels/labelprint.h"

#include <cmath>
#include <cstdlib>

#include "foundation/asknumber.h"
#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/numtext.h"
#include "foundation/rounding.h"
#include "labels/etikettrec.h"
#include "labels/labelsurface.h"
#include "labels/labeltexts.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/printengine.h"
#include "printing/engine/wraptext.h"
#include "printing/settings/currentsettings.h"

namespace bv::labels {

namespace {

LabelPrintState* Instance() {
    return &CurrentCore().Part<LabelPrintState>(CoreSlot::LabelPrint);
}

// The next sheet: its number in status line 2 and a new page with the
// medium font.
void NewSheet(LabelPrintState& s) {
    ++s.Sheet;
    PrShowStatus(2, ForWindow(Tx(LabelText::StatusSheet)) + NumText(s.Sheet, 3));
    PrPopFont();
    if (PrDrawing()) PrDevice()->NewPage();
    PrPushFont('N');
    s.Row = 1;
}

// Column starts at 0, so the first call gives row 1, column 1 without a new sheet. With 2 columns
// and 3 rows, the call after row 3, column 2 reaches row 4 and so starts a sheet.
void Advance(LabelPrintState& s, int columns, int rows, bool refused) {
    ++s.Column;
    if (s.Column > columns || refused) {
        s.Column = 1;
        ++s.Row;
        if (s.Row > rows || refused) NewSheet(s);
    }
}

// Only the top and left edges are tested, so a label that runs over the bottom or right of the
// page is still placed.
bool Refused(const LabelRect& r) {
    const LabelSurface surface = CurrentLabelSurface();
    return std::abs(surface.Y(r.Top)) > PrJob().PageH || surface.X(r.Left) > PrJob().PageW;
}

// The next position that is not refused; false when there is none (the job
// was cancelled, or a fresh sheet cannot hold a label).
bool NextPosition(LabelPrintState& s, LabelRect& rect) {
    LabelSetting& setting = PrintSettings().Label;
    bool refused = false;
    for (;;) {
        Advance(s, setting.EtXn, setting.EtYn, refused);
        rect = LabelRectAt(setting, s.Row, s.Column);
        refused = Refused(rect);
        if (!refused) return true;
        if (PrAborted()) return false;
        // The first position would be refused again on the next sheet, so the walk stops here
        // instead of feeding out empty pages.
        if (s.Row == 1 && s.Column == 1) {
            s.Stuck = true;
            ShowMsg(MsgToStatus, Cp(LabelNoRoomText));
            return false;
        }
    }
}

}  // namespace

LabelPrintState& LabelPrint() {
    return *Instance();
}

void ResetLabelPrint() {
    *Instance() = LabelPrintState();
}

// With EtXdeln 700, EtXw 640 and EtXmarg 50 the gap is 30, so column 2 runs from 780 to 1420,
// which is 640 wide.
LabelRect LabelRectAt(const LabelSetting& st, int r, int c) {
    const double gapX = (double(st.EtXdeln) - st.EtXw) / 2;
    const double gapY = (double(st.EtYdeln) - st.EtYh) / 2;
    LabelRect rect;
    rect.Left = RoundEven(gapX + double(st.EtXdeln) * (c - 1) + st.EtXmarg);
    rect.Right = RoundEven(st.EtXmarg + double(st.EtXdeln) * c - gapX);
    rect.Top = RoundEven(-(gapY + double(st.EtYdeln) * (r - 1) + st.EtYmarg));
    rect.Bottom = RoundEven(-(st.EtYmarg + double(st.EtYdeln) * r - gapY));
    return rect;
}

bool LabelPrintStart(std::string_view title, void* owner) {
    LabelPrintState& s = LabelPrint();
    s = LabelPrintState();
    // Copied before LabelPrintNext can lower EtXn, and flagged before the job starts, so that
    // LabelPrintEnd also restores the setting after a failed start.
    s.Saved = PrintSettings().Label;
    s.HaveSaved = true;
    s.Copies = PrintSettings().Label.Etcopies;
    if (s.Copies <= 0) s.Copies = AskNumber(owner, allStrng(Cp(CopiesPrompt)), 1);
    s.Started = printerinit(title, PrintSettings().Label.PrinterSetup, owner);
    return s.Started;
}

void LabelPrintNext(const LabelDrawOp& draw, std::string_view data) {
    LabelPrintState& s = LabelPrint();
    if (!s.Started || s.Stuck) return;
    LabelSetting& setting = PrintSettings().Label;
    if (setting.EtXn > LabelMaxColumns) setting.EtXn = LabelMaxColumns;
    for (int32_t k = 1; k <= s.Copies; ++k) {
        if (PrAborted()) return;
        LabelRect rect;
        if (!NextPosition(s, rect)) return;
        draw(data, rect);
    }
}

void LabelPrintEnd() {
    LabelPrintState& s = LabelPrint();
    if (s.Started) printerexit(true);
    s.Started = false;
    if (!s.UnreadablePicture.empty()) {
        // Read after printerexit, to include what the job's end said, and copied before ShowMsg
        // puts up a new message.
        const std::string said = MyMsg().Str();
        ShowMsg(MsgToStatus,
                PictureLoadFailedText(s.UnreadablePicture) + (said.empty() ? "" : "; " + said));
    }
    if (!s.HaveSaved) return;
    PrintSettings().Label = s.Saved;
    if (PrintSettings().Label.Etcopies <= 0) PrintSettings().Label.Etcopies = 1;
    s.HaveSaved = false;
}

}  // namespace bv::labels
