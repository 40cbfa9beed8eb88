#include "foundation/dates.h"

#include "foundation/codepage.h"
#include "foundation/numtext.h"
#include "foundation/textcase.h"
#include "foundation/timestamp.h"

namespace bv::foundation {

namespace {
constexpr int kResultLimit = 20;
// Without a century rule every four years are exactly 1461 days.
constexpr int kDaysPerFourYears = 4 * 365 + 1;

const char* const kWeekdays[14] = {
    "Söndag  ", "Måndag  ", "Tisdag  ", "Onsdag  ", "Torsdag ", "Fredag  ", "Lördag  ",
    "Söndag  ", "Måndag  ", "Tisdag  ", "Onsdag  ", "Torsdag ", "Fredag  ", "Lördag  ",
};

// A text that begins with its date names no weekday.
bool NamesWeekday(std::string_view s) {
    return !s.empty() && s[0] != ' ' && !(s[0] >= '0' && s[0] <= '9');
}

// 0 Sunday .. 6 Saturday of a date of the Gregorian calendar.
int DayOfWeek(int year, int month, int day) {
    static const int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) --year;
    return (year + year / 4 - year / 100 + year / 400 + t[(month + 11) % 12] + day) % 7;
}

// The last weekday entry whose leading characters match the text's first word.
int WeekdayIndexOf(std::string_view s) {
    std::string word = UpperText(s.substr(0, s.find(' ')));
    int found = 0;
    for (int i = 0; i < 14; ++i)
        if (UpperText(WeekdayEntry(i).substr(0, word.size())) == word) found = i;
    return found;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// The number in s[at, at+len), digits only; 0 when it has none.
int NumberAt(std::string_view s, size_t at, size_t len) {
    int n = 0;
    for (size_t i = at; i < at + len && i < s.size(); ++i)
        if (IsDigit(s[i])) n = n * 10 + (s[i] - '0');
    return n;
}

// The first position where a year 1970..2209 starts (its first three digits 197..220).
size_t YearPosition(std::string_view s) {
    for (size_t p = 0; p + 3 <= s.size(); ++p) {
        if (!IsDigit(s[p]) || !IsDigit(s[p + 1]) || !IsDigit(s[p + 2])) continue;
        int lead = NumberAt(s, p, 3);
        if (lead >= 197 && lead <= 220) return p;
    }
    return std::string_view::npos;
}
}  // namespace

std::string WeekdayEntry(int index) {
    if (index < 0 || index >= 14) return std::string(8, ' ');
    return Cp(kWeekdays[index]);
}

int MonthLength(int year, int month) {
    static const int kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 31;
    return (month == 2 && year % 4 == 0) ? 29 : kLength[month - 1];
}

std::string AddDaysText(std::string_view s, int n) {
    s = s.substr(0, kResultLimit);
    if (n < 0) n = 0;

    // Without a weekday word every entry would match the empty word and the
    // last, Saturday, would stand beside any date: the date's own weekday is
    // taken instead.
    const bool named = NamesWeekday(s);
    int index = WeekdayIndexOf(s);

    std::string today;
    size_t at = YearPosition(s);
    if (at == std::string_view::npos) {
        today = TimeStampPart(19);
        s = today;
        at = 0;
    }
    int year = NumberAt(s, at, 4);
    int month = NumberAt(s, at + 5, 2);
    int day = NumberAt(s, at + 8, 2);
    // A damaged month or day is taken as the nearest valid one.
    if (month < 1) month = 1;
    if (month > 12) month = 12;
    if (day < 1) day = 1;
    if (day > MonthLength(year, month)) day = MonthLength(year, month);
    if (!named) index = DayOfWeek(year, month, day);
    const int group = index < 7 ? 0 : 7;
    index = group + (index - group + n % 7) % 7;

    year += 4 * (n / kDaysPerFourYears);
    for (int left = n % kDaysPerFourYears; left > 0; --left) {
        if (++day > MonthLength(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    std::string out = WeekdayEntry(index) + ZeroNumText(year, 4) + "-" + ZeroNumText(month, 2) +
                      "-" + ZeroNumText(day, 2);
    if (out.size() > size_t(kResultLimit)) out.resize(kResultLimit);
    return out;
}

}  // namespace bv::foundation
