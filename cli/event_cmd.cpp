// The event subcommand: the event's name and date of a data set, shown or set.
#include "cli/event_cmd.h"

#include <cstdio>
#include <optional>

#include "cli/argwalk.h"
#include "cli/datasession.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "registers/coursedata.h"
#include "registers/eventfile.h"

namespace bv::cli {

namespace {

// Shows the event name and date kept with a data set, after first storing any new values given.
// Parsing ends with either an exit status or a filled Options. The data set must then open before
// the event is read, changed and written back. One EventInfo passes through all these steps, so
// what is printed is the event as it stands after the change.
struct Options : DataOptions {
    std::optional<std::string> Name, Date;  // 1252 / as given; unset: kept as it is
};

int UsageError(const std::string& text) {
    return CommandUsageError("event", EventUsage, text);
}

// Returns a status only for a refused value. The name is already in 1252 here, one byte per
// character, so size() counts characters: "Malmö" counts as 5, not the 6 bytes of its UTF-8 form.
// An empty date skips the calendar test because it clears the field.
std::optional<int> CheckValues(const Options& o) {
    if (o.Name && o.Name->size() > EventNameMax)
        return UsageError("--name takes at most 40 characters");
    if (o.Date && !o.Date->empty() && !ValidEventDate(*o.Date))
        return UsageError("--date takes a day of the calendar as YYYY-MM-DD (1970 to 2209), not " +
                          *o.Date);
    return std::nullopt;
}

std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    ArgWalk w("event", EventUsage, args, o);
    while (w.Next()) {
        const std::string& a = w.Arg();
        if (a == "--name" || a == "--date") {
            const std::string* v = w.Value();
            if (!v) return w.Refuse(a + " needs a value");
            if (a == "--name")
                o.Name = Utf8ToCp1252(*v);
            else
                o.Date = *v;
        } else {
            return w.Refuse((w.IsOption() ? "unknown option " : "unexpected argument ") + a);
        }
    }
    // Asked before the checks below, so a status the walk itself ended with comes ahead of a
    // complaint about a missing DIR.
    if (auto stopped = w.Stopped()) return stopped;
    if (o.DataDir.empty()) return w.Refuse("no --data DIR");
    if (auto status = CheckValues(o)) return status;
    return w.Usable();
}

void Show(const EventInfo& e) {
    std::printf("name: %s\ndate: %s\n", TerminalField(e.Name).c_str(), e.Date.c_str());
}

int Fail(int status, const std::string& problem) {
    std::fprintf(stderr, "banvima event: %s\n", TerminalField(problem).c_str());
    return status;
}

}  // namespace

int EventCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;
    // The event belongs to a data set: a folder without its registers is
    // likely a mistyped one. They are only read.
    DataSession session(o, true);
    if (!session.Started()) return 1;
    if (!OpenDataSet()) return Fail(2, MyMsg().Str());
    EventInfo event;
    std::string problem;
    if (ReadEventFile(o.DataDirText, event, problem) == EventFileState::Unreadable)
        return Fail(2, problem);
    // The optionals tell a value not given from an empty one. With only --date "", the name read
    // above is kept and stored again beside the cleared date.
    if (o.Name || o.Date) {
        if (o.Name) event.Name = CleanEventName(*o.Name);
        if (o.Date) event.Date = *o.Date;
        if (!StoreDataSetEvent(event, problem)) return Fail(1, problem);
    }
    Show(event);
    return 0;
}

}  // namespace bv::cli
