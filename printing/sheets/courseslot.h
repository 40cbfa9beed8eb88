#pragma once
// A course's row r as a slot of the sheet, shared by the printed sheets and
// the course image. Rows count the course's controls from 1; row n + 1 is the
// closing row ("exi"), rows after it hold nothing ("nul").
#include <string>

#include "printing/settings/layer.h"
#include "registers/records.h"

namespace bv::printing {

// Fills slot with row r of course c. A control found in the control register
// is copied (the register's working record keeps it too); one whose code
// begins with "T" raises tCount and gets no running number; the others
// between the first and the last get r - 1 - tCount in box A when it is
// empty. A control missing from the register gets its running number in box
// A, its code in box B and "finns", "inte", "data" in boxes D to F. True when
// the control was found.
bool FillCourseSlot(const TrackRec& c, int r, int& tCount, KontrRec& slot);

// The course's number of controls, 0 to 35.
int CourseControls(const TrackRec& c);
// The code of row r of the course; empty after the 35th.
std::string CourseCode(const TrackRec& c, int r);

}  // namespace bv::printing
