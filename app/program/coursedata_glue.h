#pragma once
// The course data seen from the environment record: the file-set number and
// the description selector of KonfigRec are handed to the course data before
// each operation, and the file-set number (99 once a data set was opened) and
// the selector are taken back after it. The data directory is the course
// data's alone (app/settings/datafolder.h).
#include <string>
#include <vector>

#include "app/layer.h"
#include "registers/repair.h"

namespace bv::app {

// Once when the main window is created: the data directory and FileSetNo are
// taken again from this program's slots, then the engine is started and the
// working records are set up.
void CourseDataStart(const std::vector<std::string>& params);
// Once when the main window is destroyed, after CloseCourseData: this
// program's slots take the data directory and FileSetNo, and the engine is
// stopped.
void CourseDataEnd();

// The data-set operations on the data directory.
bool OpenCourseData();
void CloseCourseData();
bool NewCourseData();
// Closes the registers, opens them again (which replays what a crash left)
// and repairs them; they stay open. Not Completed when the data set did not
// open, the status message then says why.
RepairReport RepairCourseData();

}  // namespace bv::app
