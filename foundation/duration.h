#pragma once
// A duration or time of day in seconds as text of at most 10 characters.
#include <cstdint>
#include <string>

#include "foundation/layer.h"

namespace bv::foundation {

//   0 "00:00" under a minute, else empty     1 "hh:mm" (one day off once)
//   2 mmmmmm[:ss]   3 mmmm[:ss]   4 mmm[:ss] (":ss" only when ss > 0)
//   5 "dd:hh:mm" (whole days, then the rest)  6 "hh:mm[:ss]" within the day
//   7 mmmmmm:ss     8 mmmm:ss     9 mmm:ss
//  10 "dd:hh:mm:ss" cut to 10                11 "hh:mm:ss" within the day
//  15, 16 hours with 2 decimals, width 4 or 5 (one day off once)
// Other kinds are empty. A negative value has its first character made "-".
std::string DurationText(int kind, int64_t seconds);

}  // namespace bv::foundation
