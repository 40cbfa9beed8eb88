/*
 * Keeps a time stamp and its seconds since midnight in the current core, both taken from a single
 * clock reading so that they agree. The first request for the stamp, its seconds or a part of it
 * reads the clock; after that they stay as they are until a refresh or a reset. Parts are cut out
 * by character position, so the layout composed on a refresh and the positions used for the parts
 * must change together.
 */
#include "foundation/timestamp.h"

#include <ctime>

#include "foundation/core.h"
#include "foundation/dates.h"
#include "foundation/numtext.h"

namespace bv::foundation {

namespace {
struct TimeStampState {
    // Null means the system clock. The port is only pointed to, so it must outlive its use here.
    ClockPort* Clock = nullptr;
    ShortStr<29> Stamp;
    int32_t Seconds = 0;
    bool Read = false;
};

TimeStampState& State() {
    return CurrentCore().Part<TimeStampState>(CoreSlot::TimeStamp);
}

LocalTime SystemNow() {
    std::time_t t = std::time(nullptr);
    const std::tm* local = std::localtime(&t);
    // Without a local time (an unrepresentable clock) the epoch's first day stands in.
    std::tm tm{};
    tm.tm_year = 70;
    tm.tm_mday = 1;
    // 1 January 1970 was a Thursday, day 4 counted from Sunday as 0; the month stays 0, January.
    tm.tm_wday = 4;
    if (local) tm = *local;
    // The C library counts years from 1900, months from 0 and weekdays from Sunday as 0, so Sunday
    // becomes 7 while Monday to Saturday keep 1 to 6.
    return LocalTime{tm.tm_year + 1900,
                     tm.tm_mon + 1,
                     tm.tm_mday,
                     tm.tm_hour,
                     tm.tm_min,
                     tm.tm_sec,
                     tm.tm_wday == 0 ? 7 : tm.tm_wday};
}

// The stamp as callers see it: read from the clock on first use, so a part
// asked for before any refresh is still today's.
std::string_view Stamp() {
    if (!State().Read) RefreshTimeStamp();
    return State().Stamp.View();
}

// Characters from..to (1-based, inclusive) of the stamp.
std::string Part(int from, int to) {
    std::string_view s = Stamp();
    // substr throws on a start past the end, so that case gives an empty text here; an end past
    // the stamp is merely cut off.
    if (size_t(from) > s.size()) return {};
    return std::string(s.substr(size_t(from - 1), size_t(to - from + 1)));
}

// Characters other than digits are passed over, and a part without digits gives 0.
int PartNumber(int from, int to) {
    int n = 0;
    for (char ch : Part(from, to))
        if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
    return n;
}
}  // namespace

void SetClockPort(ClockPort* port) {
    State().Clock = port;
}

ClockPort* GetClockPort() {
    return State().Clock;
}

LocalTime ClockNow() {
    return State().Clock ? State().Clock->Now() : SystemNow();
}

void RefreshTimeStamp() {
    TimeStampState& s = State();
    LocalTime t = ClockNow();
    // The weekday entry fills characters 1 to 8, so the year starts at 9, the month at 14, the day
    // at 17, the hour at 20, the minute at 23 and the second at 26.
    std::string stamp = WeekdayEntry(t.Weekday) + ZeroNumText(t.Year, 4) + "-" +
                        ZeroNumText(t.Month, 2) + "-" + ZeroNumText(t.Day, 2) + " " +
                        ZeroNumText(t.Hour, 2) + ":" + ZeroNumText(t.Minute, 2) + ":" +
                        ZeroNumText(t.Second, 2);
    s.Stamp = stamp;
    // From the same reading as the stamp: 10:41:19 gives 36000 + 2460 + 19 = 38479.
    s.Seconds = t.Hour * 3600 + t.Minute * 60 + t.Second;
    s.Read = true;
}

int32_t SecondsNow() {
    RefreshTimeStamp();
    return State().Seconds;
}

const ShortStr<29>& TimeStamp() {
    // Called for its reading on first use. The reference returned is to the stored stamp, so a
    // later refresh changes what the caller sees.
    Stamp();
    return State().Stamp;
}

int32_t TimeStampSeconds() {
    Stamp();
    return State().Seconds;
}

// An installed clock survives the reset; Read is false again, so the next request takes a new
// reading.
void ResetTimeStamp() {
    ClockPort* clock = State().Clock;
    State() = TimeStampState{};
    State().Clock = clock;
}

std::string TimeStampPart(int kind) {
    std::string out;
    switch (kind) {
        case 12:
            out = Part(9, 15);
            break;
        case 13:
            out = Part(11, 12) + Part(14, 15) + Part(17, 18);
            break;
        case 14:
            out = std::string(Stamp());
            break;
        case 17:
            out = Part(1, 8) + Part(11, 12) + Part(14, 15) + Part(17, 18);
            break;
        case 18:
            out = Part(9, 12) + "-00";
            break;
        case 19:
            out = Part(9, 18);
            break;
        case 20:
            out = Part(20, 21);
            break;
        case 21:
            out = Part(9, 27);
            break;
        case 22:
            out = Part(1, 8);
            break;
        case 23: {
            int year = PartNumber(9, 12), month = PartNumber(14, 15) - 1;
            // January leaves month 0, which becomes December of the year before: 2026-01 gives
            // 2025-12.
            if (month < 1) {
                month = 12;
                --year;
            }
            out = ZeroNumText(year, 4) + "-" + ZeroNumText(month, 2);
            break;
        }
        case 24:
            out = ZeroNumText(PartNumber(9, 12) - 1, 4) + "-00";
            break;
        default:
            break;
    }
    if (out.size() > 29) out.resize(29);
    return out;
}

}  // namespace bv::foundation
