#pragma once
// The state of the description sheet within a print job: its fonts and frame
// templates, made by SheetInit and released by SheetDone. SheetInit precedes
// every other sheet operation of a job; SheetDone follows the last one.
#include <memory>

#include "printing/sheetfonts.h"
#include "printing/sheetframes.h"

struct SheetState {
    bool Ready = false;  // between SheetInit and SheetDone
    SheetFonts Fonts;
    // Null when the memory check refused them: no frames are drawn then.
    std::unique_ptr<FrameTemplates> Frames;
    bool TooWideShown = false;
};

SheetState& Sheet();

// "Initierar" into the status message; the three fonts at the scale in force;
// the class working record reset; the frame templates loaded. SheetDone also
// runs when the program ends.
void SheetInit();
void SheetDone();

// The frame template, or the cleared record when there are none.
const Rutb24Rec& SheetFrameRec(SheetFrame f);
