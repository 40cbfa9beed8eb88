/*
 * Forms list lines from the shared working record, so a line shows whichever record was read last.
 * Adding is allowed at once, after that same record has been cleared for the dialog.
 */
#include "registers/courseregs.h"

#include "foundation/filltext.h"
#include "foundation/numtext.h"
#include "registers/coursedata.h"

namespace bv::registers {

std::string KontrRegModel::FormRegStr() {
    return PadText(CourseData().Kontr.KodNr.View(), '.', 4) + " ";
}

bool KontrRegModel::CheckBeforeAdding() {
    ClearRec(CourseData().Kontr);
    return false;
}

std::string BanRegModel::FormRegStr() {
    const TrackRec& t = CourseData().Track;
    return PadText(t.Bana.View(), '.', 13) + " " + PadText(NumText(t.BanSize[0], 6), '.', 10);
}

bool BanRegModel::CheckBeforeAdding() {
    ClearRec(CourseData().Track);
    return false;
}

}  // namespace bv::registers
