#pragma once
// The event a data set is for: its name and date, kept beside the registers
// in a small text file of its own, EVENT.TXT, so that the register formats
// stay as they are. When the data set is opened they fill the event name and
// the date text of the base record, which the report headers print; without
// the file the base record keeps its defaults.
//
// EVENT.TXT, Windows-1252, one "key=value" per line (LF or CR LF):
//   name=<the event's name, at most 40 characters>
//   date=<the event's first day, yyyy-mm-dd, 1970 to 2209>
// Either line may be missing; blank lines and lines beginning with '#' are
// left aside. The file is written whole, in this order, and read back the same.
#include <string>
#include <string_view>

#include "foundation/wording.h"
#include "registers/competition.h"
#include "registers/layer.h"

namespace bv::registers {

inline constexpr const char* EventFileName = "EVENT.TXT";
inline constexpr size_t EventNameMax = 40;

struct EventInfo {
    std::string Name;  // 1252, at most EventNameMax characters, no control characters
    std::string Date;  // "yyyy-mm-dd" or empty
    bool Empty() const { return Name.empty() && Date.empty(); }
    bool operator==(const EventInfo&) const = default;
};

// Whether date is a day of the calendar in the form yyyy-mm-dd, 1970 to 2209
// (the years the day-dates of the headers step through).
bool ValidEventDate(std::string_view date);
// name with control characters made blanks and the blanks around it removed,
// cut to EventNameMax characters.
std::string CleanEventName(std::string_view name);

// The file's text of event, and the event of a text; false with the problem
// (1252, naming the line) when a line is no "name=" or "date=", the name is
// too long or the date is none. Each problem below comes as words in both
// languages, or as a text in the windows' language.
std::string EventFileText(const EventInfo& event);
bool ParseEventFileText(std::string_view text, EventInfo& event, Wording& problem);
bool ParseEventFileText(std::string_view text, EventInfo& event, std::string& problem);

enum class EventFileState { Missing, Read, Unreadable };
// The event of the data set in dataDir (a program text, 1252). Unreadable with the problem (1252,
// naming the file) when the file is there but cannot be read or is not in
// the form above.
EventFileState ReadEventFile(const std::string& dataDir, EventInfo& event, Wording& problem);
EventFileState ReadEventFile(const std::string& dataDir, EventInfo& event, std::string& problem);
// Writes event whole into dataDir (an empty event removes the file); false
// with the problem (1252, naming the file). The file that was there stays
// then.
bool WriteEventFile(const std::string& dataDir, const EventInfo& event, Wording& problem);
bool WriteEventFile(const std::string& dataDir, const EventInfo& event, std::string& problem);

// The event name and date text of base from event; the fields event leaves
// empty keep their defaults.
void ApplyEvent(const EventInfo& event, BaseRec& base);
// stored with the fields that supplied gives in their place.
EventInfo MergedEvent(const EventInfo& stored, const EventInfo& supplied);

// The event of the current data directory (CourseData().Place.DataDir) into
// the base record, which holds its defaults; a missing or unreadable file
// leaves them.
void LoadDataSetEvent();
// Makes event the event of the current data directory: the file written
// whole, the base record's event name and date text the event's (or their
// defaults). False with the problem (1252), and nothing changed.
bool StoreDataSetEvent(const EventInfo& event, Wording& problem);
bool StoreDataSetEvent(const EventInfo& event, std::string& problem);

}  // namespace bv::registers
