#pragma once
// The state of the description sheet within a print job: its fonts and frame
// templates, made by SheetInit and released by SheetDone. SheetInit precedes
// every other sheet operation of a job; SheetDone follows the last one.
#include <memory>

#include "printing/settings/layer.h"
#include "printing/sheets/boxpicturecache.h"
#include "printing/sheets/sheetfonts.h"
#include "printing/sheets/sheetframes.h"

namespace bv::printing {

struct SheetState {
    bool Ready = false;  // between SheetInit and SheetDone
    SheetFonts Fonts;
    // Null when the memory check refused them: no frames are drawn then.
    std::unique_ptr<FrameTemplates> Frames;
    bool TooWideShown = false;
    // The scale the sheet draws at now, and the one of the job: the
    // setting's, or the largest at which a sheet fits across the column.
    // A block of course sheets may draw lower than the job's for itself.
    int DrawScale = 0, JobScale = 0;
    bool ShrunkShown = false;  // the notice of a lowered block scale
    // The page and column of the last block printed: a page where none
    // stands yet holds only headers, and a block must not leave it so.
    int BlockPage = 0, BlockColumn = 0;
    BoxPictureCache Pictures;
};

SheetState& Sheet();

// "Initierar" into the status message; the three fonts at the scale in force;
// the class working record reset; the frame templates loaded. SheetDone also
// runs when the program ends.
void SheetInit();
void SheetDone();

// Draws from now on at scale s (fonts included); SheetInit sets the job's.
void SetSheetDrawScale(int s);

// The frame template, or the cleared record when there are none.
const Rutb24Rec& SheetFrameRec(SheetFrame f);

}  // namespace bv::printing
