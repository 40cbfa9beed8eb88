// The course-data subcommands: new and list, through the same data-set and
// register operations the windows use.
#include "cli/registers_cmd.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/argwalk.h"
#include "cli/datasession.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/mymsg.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "registers/registerwalk.h"
#include "registers/repair.h"

namespace bv::cli {

namespace {

struct Options : DataOptions {
    std::string Kind;  // list only
};

// Parses args; returns an exit status when they are not usable.
std::optional<int> Parse(const char* command, const char* usage, bool wantKind,
                         const std::vector<std::string>& args, Options& o) {
    // The walker gets o as well, to fill the shared data options; the loop sees what it leaves
    // over, so an option arriving there is unknown.
    ArgWalk w(command, usage, args, o);
    while (w.Next()) {
        const std::string& a = w.Arg();
        if (w.IsOption())
            return w.Refuse("unknown option " + a);
        else if (wantKind && o.Kind.empty())
            o.Kind = a;
        else
            return w.Refuse("unexpected argument " + a);
    }
    // The walk can also end because the walker itself stopped; that status goes before the check
    // of the register name, which may not have been reached.
    if (auto stopped = w.Stopped()) return stopped;
    if (wantKind && o.Kind != "controls" && o.Kind != "courses" && o.Kind != "descriptions")
        return w.Refuse(o.Kind.empty() ? "no register named" : "unknown register " + o.Kind);
    return w.Finish();
}

// Why the registers are not usable: the status message (or, when the
// descriptions opened, that the course registers did not), then what happened
// to which file when the status message does not say it already. statusFirst:
// the status message says what was refused.
void ReportFailure(const char* command, bool statusFirst = false) {
    const CourseDataState& s = CourseData();
    // Failure has precedence; Fault is used when Failure is empty.
    const std::string& detail = s.Failure.empty() ? s.Fault : s.Failure;
    const bool course = !statusFirst && RegistersAvailable() && !CourseRegistersOpen();
    std::string what = course ? std::string("the course registers TRACK99 and KONTR99 did not open")
                              : TerminalField(MyMsg().View());
    std::fprintf(stderr, "banvima %s: %s", command, what.c_str());
    // After the course-register text the detail is printed even if it equals the status message,
    // because that message was not shown.
    if (!detail.empty() && (course || detail != MyMsg().View()))
        std::fprintf(stderr, ": %s", TerminalField(detail).c_str());
    std::fprintf(stderr, "\n");
}

std::string ControlLine(const KontrRec& k) {
    std::string line = TerminalField(k.KodNr.View());
    // The tab goes before each value, so an empty field still keeps its column.
    for (const auto& r : k.R) (line += '\t') += TerminalField(r.View());
    (line += '\t') += std::to_string(k.posX);
    (line += '\t') += std::to_string(k.posY);
    return line;
}

std::string CourseLine(const TrackRec& t) {
    std::string line = TerminalField(t.Bana.View()) + "\t" + std::to_string(t.BanSize[0]) + "\t" +
                       std::to_string(t.Rise) + "\t" + std::to_string(t.Antal);
    // The loop count is held to 0..MaxCourseControls to stay inside KodNr, while the line shows
    // Antal as stored: with -1 it prints -1 and no controls.
    int n = t.Antal < 0 ? 0 : t.Antal > MaxCourseControls ? MaxCourseControls : t.Antal;
    for (int i = 0; i < n; ++i) (line += '\t') += TerminalField(t.KodNr[i].View());
    return line;
}

// A template because the two description generations have different record types; both need
// Sokord, Text, Ruta and RecNr.
template <class Desc>
std::string DescriptionLine(const Desc& d) {
    return TerminalField(d.Sokord.View()) + "\t" + TerminalField(d.Text.View()) + "\t" +
           std::to_string(d.Ruta) + "\t" + std::to_string(d.RecNr);
}

// Formats the working record of reg in CourseData(), so the register walk must have read a record
// there first.
std::string CurrentLine(Register reg) {
    const CourseDataState& s = CourseData();
    switch (reg) {
        case Register::Kontr:
            return ControlLine(s.Kontr);
        case Register::Track:
            return CourseLine(s.Track);
        case Register::Desc:
            break;
    }
    // OpenDesc tells which of the two description records is the one in use; the other does not
    // belong to the open register.
    return s.OpenDesc == DescGeneration::Newer ? DescriptionLine(s.Rutb24)
                                               : DescriptionLine(s.Rutb);
}

}  // namespace

int NewCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse("new", NewUsage, false, args, o)) return *status;
    DataSession session(o, false);
    if (!session.Started()) return 1;
    if (!NewDataSet()) {
        // A refusal before anything was removed says so in the status message.
        ReportFailure("new", !CourseData().Fault.empty());
        return 1;
    }
    std::printf("%s\n", TerminalField(MyMsg().View()).c_str());
    return 0;
}

int RepairCommand(const std::vector<std::string>& args) {
    // The folder may also be named alone, as "banvima repair DIR".
    std::vector<std::string> named = args;
    // A --data anywhere turns the short form off, so a folder named alone beside it reaches Parse
    // as an unexpected argument.
    bool hasData = false;
    for (const std::string& a : args) hasData = hasData || a == "--data";
    if (!hasData)
        for (size_t i = 0; i < named.size(); ++i)
            if (!named[i].empty() && named[i][0] != '-' &&
                (i == 0 || named[i - 1] != "--desc-set")) {
                // Puts the option before the first plain argument, so DIR becomes --data DIR. The
                // value after --desc-set is passed over: in "--desc-set 2 DIR" the 2 is not taken
                // for the folder. The loop must end here, since the insertion shifts the later
                // arguments and a second plain one is left for Parse to refuse.
                named.insert(named.begin() + long(i), "--data");
                break;
            }
    Options o;
    if (auto status = Parse("repair", RepairUsage, false, named, o)) return *status;
    DataSession session(o, false);
    if (!session.Started()) return 1;
    // The open replays what a change cut short left in a journal; the repair
    // then mends even a register that the open refused for its index.
    OpenDataSet();
    // The result of the open is not tested, because a register that would not open is what the
    // repair is for; CourseRegistersOpen() is asked afterwards instead.
    const RepairReport r = RepairDataSet();
    for (const std::string& line : r.Lines) std::printf("%s\n", TerminalField(line).c_str());
    std::printf("%s\n", TerminalField(MyMsg().View()).c_str());
    // The checks run from the worst outcome down, and each prints its own reason: damage refused,
    // registers still closed, then records left without a key.
    if (r.Refused) {
        std::fprintf(stderr,
                     "banvima repair: damage that repair cannot mend; nothing was changed\n");
        return 1;
    }
    if (!CourseRegistersOpen()) {
        const CourseDataState& s = CourseData();
        std::fprintf(stderr, "banvima repair: the registers did not open afterwards: %s\n",
                     TerminalField(s.Failure.empty() ? s.Fault : s.Failure).c_str());
        return 1;
    }
    // Records kept without a key give status 1 even when the repair completed, since the user
    // still has to settle the duplicates.
    if (r.Kept > 0) {
        std::fprintf(stderr,
                     "banvima repair: %d records share their key with another and were kept "
                     "without a key; change or remove one of each pair\n",
                     r.Kept);
        return 1;
    }
    return r.Completed ? 0 : 1;
}

int ListCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse("list", ListUsage, true, args, o)) return *status;
    // Parse has let through just the three known names, so what is neither controls nor courses is
    // descriptions.
    const Register reg = o.Kind == "controls"  ? Register::Kontr
                         : o.Kind == "courses" ? Register::Track
                                               : Register::Desc;
    DataSession session(o, true);
    if (!session.Started()) return 1;
    // Descriptions can be listed while the course registers are closed; the other two kinds need
    // those open as well. Nothing has been printed yet, hence status 2, where damage met during
    // the walk gives 1.
    if (!OpenDataSet() || (reg != Register::Desc && !CourseRegistersOpen())) {
        ReportFailure("list");
        return 2;
    }
    // The callback ignores its number and formats the working record, printing as it goes, so the
    // records before a damaged place are already out.
    const RegisterWalkOutcome walk =
        WalkRegisterChecked(reg, [&](int32_t) { std::printf("%s\n", CurrentLine(reg).c_str()); });
    if (walk.Damaged) {
        // Flushed so that the records come before the message when both streams go to the same
        // terminal.
        std::fflush(stdout);
        std::fprintf(stderr, "banvima list: %s; stopped after %d records\n",
                     TerminalField(walk.Damage).c_str(), int(walk.Records));
        return 1;
    }
    return 0;
}

}  // namespace bv::cli
