/*
 * Keeps the event's name and date in a small text file in the data directory and carries them into
 * the base record. Reading goes from the raw bytes through a line parser to an EventInfo; writing
 * forms the same keyed lines and replaces the file, or removes it for an empty event. The
 * std::string overloads call the Wording ones and convert the problem for the window.
 * LoadDataSetEvent and StoreDataSetEvent join the file to the shared course data.
 */
#include "registers/eventfile.h"

#include <unistd.h>

#include <cerrno>

#include "foundation/codepage.h"
#include "foundation/nativepath.h"
#include "foundation/regularfile.h"
#include "foundation/replacingfile.h"
#include "foundation/syserror.h"
#include "registers/coursedata.h"
#include "registers/registertexts.h"

namespace bv::registers {

namespace {

constexpr std::string_view NameKey = "name=";
constexpr std::string_view DateKey = "date=";
constexpr int FirstYear = 1970, LastYear = 2209;
// A file much larger than its two lines is no event file.
constexpr size_t EventFileLimit = 4096;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks nothing itself: the range must lie inside s and hold digits only.
int Digits(std::string_view s, size_t at, size_t n) {
    int v = 0;
    for (size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

// month must be 1 to 12, as it indexes the table. Of the century years allowed, 2000 has a 29
// February while 2100 and 2200 have none.
int DaysIn(int year, int month) {
    static const int length[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : length[month - 1];
}

// dataDir is a program text, as the environment record keeps it.
NativePath EventPath(const std::string& dataDir) {
    return NativePathOf(ProgramPathIn(dataDir, EventFileName));
}

using T = RegisterText;

Wording LineProblem(int line, const Wording& what) {
    return Tx(T::EventLine) + std::to_string(line) + ": " + what;
}

bool ParseLine(std::string_view line, int number, EventInfo& event, Wording& problem) {
    if (line.substr(0, NameKey.size()) == NameKey) {
        const std::string_view name = line.substr(NameKey.size());
        // The raw length is tested before cleaning, so a name over the limit is refused and not
        // cut, even if blanks make up the excess.
        if (name.size() > EventNameMax) {
            problem = LineProblem(number, Tx(T::EventNameTooLong));
            return false;
        }
        event.Name = CleanEventName(name);
        return true;
    }
    if (line.substr(0, DateKey.size()) == DateKey) {
        event.Date = std::string(line.substr(DateKey.size()));
        // An empty date is accepted and means none. A refused one already stands in event.Date, so
        // the caller passes a scratch EventInfo.
        if (event.Date.empty() || ValidEventDate(event.Date)) return true;
        problem = LineProblem(number, Tx(T::EventDate) + event.Date + Tx(T::EventDateRefused));
        return false;
    }
    problem = LineProblem(number, Tx(T::EventNoKey));
    return false;
}

// The answer rests on err, which the caller starts at 0. Reading stops as soon as the limit is
// passed; this still counts as success, and ReadEventFile refuses the size.
bool ReadBytes(const NativePath& path, std::string& bytes, int& err) {
    const int fd = OpenRegularFile(path, err);
    if (fd < 0) return false;
    char buf[EventFileLimit + 1];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        // A read interrupted by a signal is tried again.
        if (n < 0 && errno == EINTR) continue;
        // errno is kept here because close may change it.
        if (n < 0) err = errno;
        if (n > 0) bytes.append(buf, size_t(n));
        if (n <= 0 || bytes.size() > EventFileLimit) break;
    }
    close(fd);
    return err == 0;
}

}  // namespace

// The order of the tests matters: the length guards the indexing, the digits guard the conversion,
// and the month guards the table in DaysIn. For example, 2023-02-29 passes the first two but fails
// on the day, as DaysIn gives 28.
bool ValidEventDate(std::string_view d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(d[i])) return false;
    const int year = Digits(d, 0, 4), month = Digits(d, 5, 2), day = Digits(d, 8, 2);
    return year >= FirstYear && year <= LastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysIn(year, month);
}

std::string CleanEventName(std::string_view name) {
    std::string s(name);
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
    // blanked as control characters.
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    const size_t first = s.find_first_not_of(' ');
    // A name of blanks only becomes empty, and EventFileText then writes no line for it.
    if (first == std::string::npos) return std::string();
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    return s.substr(0, EventNameMax);
}

std::string EventFileText(const EventInfo& event) {
    std::string text;
    if (!event.Name.empty()) text += std::string(NameKey) + event.Name + "\n";
    if (!event.Date.empty()) text += std::string(DateKey) + event.Date + "\n";
    return text;
}

bool ParseEventFileText(std::string_view text, EventInfo& event, Wording& problem) {
    // Lines are gathered in a scratch record, so a refused text leaves the caller's event as it
    // was. When a key comes twice, the later line wins.
    EventInfo read;
    int number = 0;
    while (!text.empty()) {
        // Without a final newline, end is npos and the rest of the text is the last line.
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank and "#" lines are counted too, so that the number in a problem matches the line in
        // the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        if (!ParseLine(line, number, read, problem)) return false;
    }
    event = read;
    return true;
}

bool ParseEventFileText(std::string_view text, EventInfo& event, std::string& problem) {
    Wording why;
    const bool read = ParseEventFileText(text, event, why);
    if (!read) problem = why.ForWindow();
    return read;
}

EventFileState ReadEventFile(const std::string& dataDir, EventInfo& event, Wording& problem) {
    event = {};
    const NativePath path = EventPath(dataDir);
    std::string bytes;
    int err = 0;
    if (!ReadBytes(path, bytes, err)) {
        // A missing file is a state of its own and leaves problem untouched.
        if (err == ENOENT) return EventFileState::Missing;
        problem = FileFailureWording(SysErrorFromErrno(err, path), ShownPathText(path));
        return EventFileState::Unreadable;
    }
    Wording why;
    if (bytes.size() > EventFileLimit) {
        why = Tx(T::EventTooLarge);
    } else if (ParseEventFileText(bytes, event, why)) {
        return EventFileState::Read;
    }
    event = {};
    problem = ShownPathText(path) + ": " + why;
    return EventFileState::Unreadable;
}

EventFileState ReadEventFile(const std::string& dataDir, EventInfo& event, std::string& problem) {
    Wording why;
    const EventFileState state = ReadEventFile(dataDir, event, why);
    if (state == EventFileState::Unreadable) problem = why.ForWindow();
    return state;
}

bool WriteEventFile(const std::string& dataDir, const EventInfo& event, Wording& problem) {
    const NativePath path = EventPath(dataDir);
    int err = 0;
    if (event.Empty()) {
        // A file that is already missing counts as removed.
        if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
        err = errno;
    } else if (ReplaceFileWith(path, EventFileText(event), err)) {
        return true;
    }
    problem = FileFailureWording(SysErrorFromErrno(err, path), ShownPathText(path));
    return false;
}

bool WriteEventFile(const std::string& dataDir, const EventInfo& event, std::string& problem) {
    Wording why;
    const bool written = WriteEventFile(dataDir, event, why);
    if (!written) problem = why.ForWindow();
    return written;
}

// Empty fields leave the base record's values standing; a caller that wants them gone must clear
// them first.
void ApplyEvent(const EventInfo& event, BaseRec& base) {
    if (!event.Name.empty()) base.EventName = event.Name;
    // A date text that begins with its date is stepped from that date's own
    // weekday by the day-dates of the headers.
    if (!event.Date.empty()) base.DateText = event.Date;
}

// A supplied field wins only when it is filled, so merging can replace a stored value but not
// clear it.
EventInfo MergedEvent(const EventInfo& stored, const EventInfo& supplied) {
    EventInfo merged = stored;
    if (!supplied.Name.empty()) merged.Name = supplied.Name;
    if (!supplied.Date.empty()) merged.Date = supplied.Date;
    return merged;
}

void LoadDataSetEvent() {
    EventInfo event;
    Wording problem;
    // Unless the file was read in full, the base record keeps what it had.
    if (ReadEventFile(CourseData().Place.DataDir, event, problem) == EventFileState::Read)
        ApplyEvent(event, CourseData().Base);
}

bool StoreDataSetEvent(const EventInfo& event, Wording& problem) {
    // The file is written first, so a failed write leaves the base record as it was.
    if (!WriteEventFile(CourseData().Place.DataDir, event, problem)) return false;
    BaseRec& base = CourseData().Base;
    // ApplyEvent skips empty fields; without this clearing, a name or date just removed from the
    // file would stay in the base record.
    base.EventName = "";
    base.DateText = "";
    ApplyEvent(event, base);
    return true;
}

bool StoreDataSetEvent(const EventInfo& event, std::string& problem) {
    Wording why;
    const bool stored = StoreDataSetEvent(event, why);
    if (!stored) problem = why.ForWindow();
    return stored;
}

}  // namespace bv::registers
