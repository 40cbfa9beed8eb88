#pragma once
// The frame templates of a description sheet: description records of the
// register, found by search word (the first word, else the second), or the
// cleared record when neither is there.
//   VU  "_VU" / "XVU"  left and top edge: a box whose text is not a search
//                      word; the first box of each half of the header row
//   U   "_U"  / "XU"   top edge: the other header boxes, boxes of rows whose
//                      code begins with M or T; first band only: the closing row
//   V   "_V"  / "XV"   left edge: the closing line after box H
//   Blank              nothing
#include "printing/settings/layer.h"
#include "registers/framewords.h"
#include "registers/records.h"

namespace bv::printing {

struct FrameTemplates {
    Rutb24Rec VU, U, V, Blank;
    const Rutb24Rec& Of(SheetFrame f) const;
};

// The template f of t; the cleared record without templates (t null).
const Rutb24Rec& FrameOf(const FrameTemplates* t, SheetFrame f);

// Loads the four templates from the open description register (cleared ones
// where it has neither word, or none of the newer generation is open).
void LoadFrameTemplates(FrameTemplates& t);
void ClearFrameTemplates(FrameTemplates& t);

// Looks word up as a search word of the newer description register; when
// found, the record stands in the description working record.
bool FindDescription(std::string_view word);

}  // namespace bv::printing
