#pragma once
// The course report: the chosen courses as complete control description
// sheets, in blocks of as many as stand side by side.
#include <string>

#include "printing/settings/layer.h"
#include "registers/epick.h"

namespace bv::printing {

// The menu command: nothing when the course register is empty; else the
// pick list and, when confirmed, the report.
void CourseReport(void* owner);
// The report over the entries chosen in pick (a course pick list); whether it was printed
// whole.
bool PrintCourseReport(TEPick& pick, void* owner);

// "Antal banor utskrivna: " + printed in 4 + " [" + register in 4 + "]".
std::string CourseReportEndLine(int printed, int inRegister);

}  // namespace bv::printing
