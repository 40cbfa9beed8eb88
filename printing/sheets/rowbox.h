#pragma once
// What a box of a row of boxes shows, shared by the printed sheet and the
// course image: the box text of the slot looked up as a search word of the
// description register. Found: its picture, no text. Not found: a frame and
// the text, split at "_" or "/".
#include <string>

#include "printing/settings/layer.h"
#include "printing/sheets/sheetframes.h"
#include "registers/records.h"

namespace bv::printing {

// The marker a slot's control code holds instead of a code.
enum class SlotMarker { None, Closing, Nothing };
SlotMarker MarkerOf(const KontrRec& slot);

// Puts the picture of box k (1..8) of the slot into the description working
// record (a frame of frames when the text is no search word) and returns the
// text the box draws in pass.
std::string PrepareRowBox(const KontrRec& slot, int k, int pass, const FrameTemplates* frames);
// The same for a marked slot: the first band of the top frame for the closing
// row, nothing for "nul"; the returned text is the marker DrawBox takes.
std::string PrepareMarkedBox(SlotMarker m, const FrameTemplates* frames);
// The closing line after box H: its frame into the working record.
void PrepareClosingLine(const FrameTemplates* frames);

}  // namespace bv::printing
