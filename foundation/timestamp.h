#pragma once
// The current date and time as the time stamp text
//   "Måndag  2026-12-21 10:41:19"
// (weekday entry of 8, then "yyyy-mm-dd hh:mm:ss", 27 characters) and the
// seconds since midnight of the same moment. Both change only on a refresh.
#include <cstdint>
#include <string>

#include "foundation/layer.h"
#include "foundation/portscope.h"
#include "foundation/shortstr.h"

namespace bv::foundation {

// The local time as the clock gives it; Weekday 1 is Monday, 7 Sunday.
struct LocalTime {
    int Year, Month, Day, Hour, Minute, Second, Weekday;
};

// The clock; tests install a fixed one.
class ClockPort {
public:
    virtual ~ClockPort() = default;
    virtual LocalTime Now() = 0;
};
// Null restores the system clock.
void SetClockPort(ClockPort* port);
ClockPort* GetClockPort();
using ClockPortScope = PortScope<ClockPort, SetClockPort, GetClockPort>;
LocalTime ClockNow();

// Reads the clock into the time stamp and the seconds since midnight.
void RefreshTimeStamp();
// RefreshTimeStamp, then the seconds since midnight.
int32_t SecondsNow();
// The time stamp of the last refresh (empty before the first).
const ShortStr<29>& TimeStamp();
int32_t TimeStampSeconds();
void ResetTimeStamp();

// A part of the time stamp, without refreshing it:
//   12 "2026-12"   13 "261221"   14 whole   17 "Måndag  261221"   18 "2026-00"
//   19 "2026-12-21"   20 "10"   21 "2026-12-21 10:41:19"   22 "Måndag  "
//   23 previous month "2026-11"   24 previous year "2025-00"; other kinds empty.
std::string TimeStampPart(int kind);

}  // namespace bv::foundation
