#pragma once
// Weekday names and date stepping by the calendar of the time stamp: February
// has 29 days in every year divisible by 4 (no century rule).
#include <string>
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

// Entry i (0..13) of the weekday table, 8 characters: "Söndag  ", "Måndag  ",
// ... "Lördag  ", then the same week again. Out of range gives 8 spaces.
std::string WeekdayEntry(int index);
int MonthLength(int year, int month);

// Steps a weekday-and-date text ("Lördag  2024-02-28") n days forward and
// returns "<weekday entry>yyyy-mm-dd" (at most 20 characters). A text without
// a year 1970..2209 steps from today's date. Negative n steps nothing.
std::string AddDaysText(std::string_view s, int n);

}  // namespace bv::foundation
