#pragma once
#include <string>

#include "printing/settings/layer.h"

namespace bv::printing {

// The two report headers printed once after the heading, from the base
// record's competition data (empty event names and one day by default).

// Large font: the event name with the day-date right-aligned, the second
// name line with the day columns of an event of several days, a rule.
void ControlReportHeader();
// Report font: file-set text and event name, dates, start time and day; the
// second name line with the header numbers; a line of the days' figures.
void CourseReportHeader();

// The day-date of the base record's date text moved on by days:
// "<weekday of 8>yyyy-mm-dd".
std::string BaseDayDate(int days);

}  // namespace bv::printing
