#pragma once
// A stack of up to 25 start times, in seconds since midnight. A run across
// midnight counts correctly (a negative elapsed time gets a day added).
#include <string>

#include "foundation/layer.h"

namespace bv::foundation {

// Pushes the current time; returns its index 1..25 (a full stack overwrites the top).
int StartClock();
// Pops the top start time; DurationText(kind, elapsed).
std::string StopClock(int kind);
// As StopClock, without popping, for the start time at index (outside 1..25: the top).
std::string ClockText(int kind, int index = 0);
int StopwatchDepth();
void ResetStopwatch();

}  // namespace bv::foundation
