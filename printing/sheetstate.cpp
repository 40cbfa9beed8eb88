/*
 * Holds the one sheet state that the drawing code shares, filled by SheetInit and emptied by
 * SheetDone. The fonts are fixed at SheetInit, while the geometry reads the scale on each call, so
 * a changed scale needs a new SheetInit to keep texts and boxes in proportion.
 */
#include "printing/sheetstate.h"

#include <cstdlib>

#include "foundation/codepage.h"
#include "foundation/memory.h"
#include "foundation/msgbox.h"
#include "printing/sheetgeometry.h"
#include "printing/sheetmessages.h"
#include "registers/coursedata.h"

SheetState& Sheet() {
    static SheetState state;
    return state;
}

void SheetInit() {
    static bool doneAtExit = false;
    if (!doneAtExit) {
        doneAtExit = true;
        std::atexit(SheetDone);
    }
    SheetState& st = Sheet();
    ShowMsg(PrMsgStatus, Cp(SheetTextInit));
    st.Fonts = MakeSheetFonts(SheetScaleValue(), PrintedSheetFactors);
    SetKlassDefaults(CourseData().Klass);
    st.TooWideShown = false;
    // Old templates are released before the memory check; if it refuses, Frames stays null and
    // SheetFrameRec answers with the cleared record.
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
    st.Ready = false;
}

const Rutb24Rec& SheetFrameRec(SheetFrame f) {
    return FrameOf(Sheet().Frames.get(), f);
}
