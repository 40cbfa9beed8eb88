// The export subcommand: one register written in the import format.
#include "cli/export_cmd.h"

#include <cstdio>
#include <optional>

#include "cli/argwalk.h"
#include "cli/datasession.h"
#include "cli/messagelanguage.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/mymsg.h"
#include "foundation/nativepath.h"
#include "import/export/exportfile.h"
#include "registers/coursedata.h"

namespace bv::cli {

namespace {

// Writes one register, or the course data as IOF XML, to a file. The kind is checked as a word
// while parsing and turned into an ExportKind afterwards. That kind decides which registers must
// be open before ExportToFile runs, and how the result is reported. Failures before the export
// starts are told apart from a failed export by the exit status.
struct Options : DataOptions {
    std::string Kind;
    std::string Out;
};

std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    ArgWalk w("export", ExportUsage, args, o);
    while (w.Next()) {
        const std::string& a = w.Arg();
        if (a == "--out") {
            const std::string* v = w.Value();
            if (!v || v->empty()) return w.Refuse("--out needs a file name");
            o.Out = *v;
        } else if (w.IsOption()) {
            return w.Refuse("unknown option " + a);
        } else if (o.Kind.empty()) {
            // The first free word is the kind, and a second one is refused below. An empty word
            // leaves Kind empty, so the next free word can still take its place.
            o.Kind = a;
        } else {
            return w.Refuse("unexpected argument " + a);
        }
    }
    if (auto stopped = w.Stopped()) return stopped;
    // Checked after the loop, so the kind may stand before or after the options. KindOf relies on
    // this check, and a new kind has to be added in both places.
    if (o.Kind != "controls" && o.Kind != "courses" && o.Kind != "descriptions" && o.Kind != "iof")
        return w.Refuse(o.Kind.empty() ? "no register named" : "unknown register " + o.Kind);
    if (o.DataDir.empty()) return w.Refuse("no --data DIR");
    if (o.Out.empty()) return w.Refuse("no --out FILE");
    return w.Usable();
}

// Takes only words that Parse has accepted. The last return therefore stands for "descriptions"
// and not for an unknown word.
ExportKind KindOf(const std::string& kind) {
    if (kind == "iof") return ExportKind::Iof;
    if (kind == "controls") return ExportKind::Controls;
    if (kind == "courses") return ExportKind::Courses;
    return ExportKind::Descriptions;
}

}  // namespace

int ExportCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;
    const ExportKind kind = KindOf(o.Kind);
    DataSession session(o, true);  // reads only: a read-only medium serves too
    if (!CourseData().EngineStarted) return 1;
    // Descriptions can be exported from a data set whose course registers are not open; the other
    // kinds, iof included, need those too.
    if (!OpenDataSet() || (kind != ExportKind::Descriptions && !CourseRegistersOpen())) {
        const CourseDataState& s = CourseData();
        // The course registers' own failure text is preferred; the general message is used when
        // that text is empty.
        std::fprintf(stderr, "banvima export: %s: %s\n", o.DataDir.c_str(),
                     MessageField(s.Failure.empty() ? MyMsg().View() : s.Failure).c_str());
        return 2;
    }
    const ExportResult r = ExportToFile(kind, NativePath::FromSystem(o.Out));
    if (!r.Written) {
        std::fprintf(stderr, "banvima export: %s: %s\n", o.Out.c_str(),
                     TerminalField(r.Problem).c_str());
        return 1;
    }
    // These records have been written all the same, so they bring warnings on standard error and
    // the exit status stays 0.
    for (const std::string& key : r.Unfaithful)
        std::fprintf(stderr,
                     "banvima export: warning: \"%s\" holds a text the import format cannot "
                     "carry (a comma, a control character or a trailing blank)\n",
                     TerminalField(key).c_str());
    if (kind == ExportKind::Iof)
        std::printf("IOF XML 3.0 course data written to %s\n", o.Out.c_str());
    else
        std::printf("%d records written to %s\n", int(r.Records), o.Out.c_str());
    return 0;
}

}  // namespace bv::cli
