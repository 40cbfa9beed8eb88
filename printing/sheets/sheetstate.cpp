/*
 * Keeps the sheet's state for a print job in one part of the current core. SheetInit settles the
 * scale, then the fonts made from it, then the frame templates, and sets Ready last; SheetDone
 * empties the same state. SheetDrawScale uses DrawScale only while Ready is set.
 */
#include "printing/sheets/sheetstate.h"

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/memory.h"
#include "foundation/msgbox.h"
#include "printing/engine/prcursor.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetmessages.h"
#include "registers/coursedata.h"

namespace bv::printing {

SheetState& Sheet() {
    return CurrentCore().Part<SheetState>(CoreSlot::Sheet);
}

void SheetInit() {
    // SheetDone runs also at the end: the core lets this state go, which
    // releases the fonts and the templates as SheetDone does.
    SheetState& st = Sheet();
    ShowMsg(PrMsgStatus, Cp(SheetTextInit));
    SetKlassDefaults(CourseData().Klass);
    st.TooWideShown = st.ShrunkShown = false;
    st.BlockPage = st.BlockColumn = 0;
    st.Pictures.Clear();
    const int column = PrColumnWidth();
    st.JobScale = column > 0 ? WidthScaleOf(column, SheetScaleValue()) : SheetScaleValue();
    // With 0 here the next call cannot return early on an unchanged scale, so the fonts are made
    // afresh.
    st.DrawScale = 0;
    SetSheetDrawScale(st.JobScale);
    // The old templates go before memory is asked for; after a refusal Frames stays null and
    // SheetFrameRec hands out the cleared record.
    st.Frames.reset();
    if (MemoryAvailable(SheetFrameBytes)) {
        st.Frames = std::make_unique<FrameTemplates>();
        LoadFrameTemplates(*st.Frames);
    } else {
        ShowMsg(PrMsgStatus, Cp(SheetTextNoFrameMemory));
    }
    st.Ready = true;
}

void SheetDone() {
    SheetState& st = Sheet();
    st.Frames.reset();
    st.Fonts = SheetFonts{};
    st.Pictures.Clear();
    st.DrawScale = st.JobScale = 0;
    st.Ready = false;
}

void SetSheetDrawScale(int s) {
    SheetState& st = Sheet();
    if (s == st.DrawScale) return;
    st.DrawScale = s;
    st.Fonts = MakeSheetFonts(s, PrintedSheetFactors);
}

const Rutb24Rec& SheetFrameRec(SheetFrame f) {
    return FrameOf(Sheet().Frames.get(), f);
}

}  // namespace bv::printing
