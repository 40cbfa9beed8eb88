#include "foundation/duration.h"

#include "foundation/numtext.h"

namespace bv::foundation {

namespace {
constexpr int kResultLimit = 10;
constexpr int64_t kMinutesPerDay = 1440;

std::string Z(int64_t n, int width) {
    return ZeroNumText(n, width);
}

// "hh:mm" of minutes within a day.
std::string HoursMinutes(int64_t m) {
    return Z(m / 60, 2) + ":" + Z(m % 60, 2);
}

// ":ss" when there are seconds, else nothing. Appended rather than made by
// ":" + text, whose inlined insert GCC 12 at -O3 takes for an overlapping copy.
std::string OptionalSeconds(int64_t s) {
    std::string out;
    if (s > 0) {
        out = ":";
        out += Z(s, 2);
    }
    return out;
}

// Minutes in width digits, and ":ss" when there are seconds.
std::string MinutesOptionalSeconds(int64_t m, int64_t s, int width) {
    return Z(m, width) + OptionalSeconds(s);
}

std::string MinutesSeconds(int64_t m, int64_t s, int width) {
    return Z(m, width) + ":" + Z(s, 2);
}

std::string Text(int kind, int64_t m, int64_t s) {
    int64_t once = m >= kMinutesPerDay ? m - kMinutesPerDay : m;  // one day off, once
    int64_t within = m % kMinutesPerDay;                          // below one day
    int64_t days = m / kMinutesPerDay;
    switch (kind) {
        case 0:
            return once == 0 ? "00:00" : "";
        case 1:
            return HoursMinutes(once);
        case 2:
            return MinutesOptionalSeconds(m, s, 6);
        case 3:
            return MinutesOptionalSeconds(m, s, 4);
        case 4:
            return MinutesOptionalSeconds(m, s, 3);
        case 5:
            return Z(days, 2) + ":" + HoursMinutes(within);
        case 6:
            return HoursMinutes(within) + OptionalSeconds(s);
        case 7:
            return MinutesSeconds(m, s, 6);
        case 8:
            return MinutesSeconds(m, s, 4);
        case 9:
            return MinutesSeconds(m, s, 3);
        case 10:
            return Z(days, 2) + ":" + HoursMinutes(within) + ":" + Z(s, 2);
        case 11:
            return HoursMinutes(within) + ":" + Z(s, 2);
        case 15:
            return ZeroRealText(double(once) / 60.0, 4);
        case 16:
            return ZeroRealText(double(once) / 60.0, 5);
        default:
            return "";
    }
}
}  // namespace

std::string DurationText(int kind, int64_t seconds) {
    bool negative = seconds < 0;
    uint64_t v = negative ? uint64_t(0) - uint64_t(seconds) : uint64_t(seconds);
    std::string out = Text(kind, int64_t(v / 60), int64_t(v % 60));
    if (negative && !out.empty()) out[0] = '-';
    if (out.size() > size_t(kResultLimit)) out.resize(kResultLimit);
    return out;
}

}  // namespace bv::foundation
