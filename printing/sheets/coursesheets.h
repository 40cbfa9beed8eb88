#pragma once
// Blocks of up to eight course sheets side by side on the print job: the
// count line, the header row with designation and length, a row per control
// and the closing row. SheetInit must have run in the job.
#include "printing/settings/layer.h"
#include "registers/competition.h"
#include "registers/records.h"

namespace bv::printing {

// The count line above a block: per sheet the designation, " Antal" and the
// class's count, then an empty line of the medium font. Measures only when
// print is clear. Returns its height in pixels.
int PrintCountLine(bool print, int count, const TrackRec* courses, const KlassRec* classes);
// The sheets of count courses (1..8) side by side, never split: at the
// scale CourseBlockScale gives the block.
void PrintCourseSheets(int count, const TrackRec* courses, const KlassRec* classes);

}  // namespace bv::printing
