// The import subcommand: the same run the program's import command makes, with
// the progress window and the status line on the terminal.
#include "cli/import_cmd.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/settings/folders.h"
#include "cli/argwalk.h"
#include "cli/datasession.h"
#include "cli/messagelanguage.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/counter.h"
#include "foundation/messages.h"
#include "foundation/mymsg.h"
#include "foundation/nativepath.h"
#include "import/filechoice.h"
#include "import/importrun.h"
#include "isam/efiler.h"
#include "qtprint/qtprinterport.h"
#include "registers/coursedata.h"

namespace bv::cli {

namespace {

struct Options : DataOptions {
    std::string LogPdf;
    int Race = 0;  // of IOF XML files; 0 the first
    std::vector<std::string> Files;
};

std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    ArgWalk w("import", ImportUsage, args, o);
    while (w.Next()) {
        const std::string& a = w.Arg();
        if (a == "--log") {
            const std::string* v = w.Value();
            if (!v) return w.Refuse(a + " needs a value");
            o.LogPdf = *v;
            if (o.LogPdf.empty()) return w.Refuse("--log needs a file name");
        } else if (a == "--race") {
            const std::string* v = w.Value();
            const auto n = v ? WholeNumber(*v, 1, 999) : std::nullopt;
            if (!n) return w.Refuse("--race needs a number from 1");
            o.Race = int(*n);
        } else if (a == "--") {
            o.Files.insert(o.Files.end(), args.begin() + long(w.Index()) + 1, args.end());
            break;
        } else if (w.IsOption()) {
            return w.Refuse("unknown option " + a);
        } else {
            o.Files.push_back(a);
        }
    }
    if (auto stopped = w.Stopped()) return stopped;
    if (o.DataDir.empty()) return w.Refuse("no --data DIR");
    if (o.Files.empty()) return w.Refuse("no FILE to import");
    return w.Usable();
}

// Texts of the program and of import files on the terminal: control bytes
// of a file (escape sequences among them) are shown, never obeyed.
std::string Utf8(std::string_view text) {
    return TerminalField(text);
}

// The file as an absolute path in 1252, so that the run needs no folder of its
// own and the log names where each file came from; false when 1252 cannot
// hold its name.
bool AbsolutePath(const std::string& file, std::string& text) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(file, ec);
    return ProgramPathText(NativePath::FromSystem(ec ? file : p.lexically_normal().string()), text);
}

class TerminalStatus : public ImportWatcher {
public:
    void StatusText(std::string_view text) override {
        last_ = std::string(text);
        std::printf("%s\n", Utf8(text).c_str());
        std::fflush(stdout);
    }
    // What the printer left in the status message after the last status
    // text (the PDF file a job went to), once.
    void ShowNewStatus() {
        if (MyMsg().View() != last_) StatusText(MyMsg().View());
    }

private:
    std::string last_;
};

// The progress window on the terminal: the record line rewritten in place on
// a terminal, nothing when the output is a file.
class TerminalCounters : public CounterWindowPort {
public:
    class Window : public CounterWindow {
    public:
        explicit Window(bool tty) : tty_(tty) {}
        ~Window() override {
            if (tty_ && shown_) std::fprintf(stderr, "\n");
        }
        void SetBarText(int bar, std::string_view text) override {
            if (!tty_) return;
            if (bar == 0) counts_ = Utf8(text);
            if (bar == 1) record_ = Utf8(text);
            std::fprintf(stderr, "\r\033[K%s  %s", counts_.c_str(), record_.c_str());
            shown_ = true;
        }
        bool AbortedCounter() const override { return CounterCancelled(); }

    private:
        bool tty_;
        bool shown_ = false;
        std::string counts_, record_;
    };
    std::unique_ptr<CounterWindow> MakeCounter(void*, bool, int, int, const allStrng&) override {
        return std::make_unique<Window>(isatty(STDERR_FILENO) == 1);
    }
};

// The printer the log goes to, for the length of the command: the PDF file
// of --log, else the current printer.
class LogPrinter {
public:
    explicit LogPrinter(const std::string& pdf) {
        if (pdf.empty())
            print_ = std::make_unique<OffscreenPrinting>(DocumentsFolder);
        else
            collect_ = std::make_unique<OffscreenPdfPrinting>(pdf);
    }
    // Writes the PDF file of --log; true when there is none to write.
    bool Finish() {
        if (!collect_) return true;
        bool ok = collect_->Finish();
        std::fprintf(ok ? stdout : stderr, "%s\n", MessageText(MyMsg().View()).c_str());
        return ok;
    }

private:
    std::unique_ptr<OffscreenPdfPrinting> collect_;
    std::unique_ptr<OffscreenPrinting> print_;
};

}  // namespace

int ImportCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;

    // The chosen list, as the file choice builds it.
    bool refused = false;
    std::vector<std::string> entries;
    const std::string onceOnly = OnceOnlyKinds(ImportOnceOnly);
    for (const std::string& file : o.Files) {
        std::string path;
        if (!AbsolutePath(file, path)) {
            std::fprintf(
                stderr, "banvima import: %s\n",
                Utf8(UnholdableNameText(NameKind::File, NativePath::FromSystem(file))).c_str());
            refused = true;
            continue;
        }
        std::string entry = FormFileEntry(ImportSortTable, "", path);
        if (EntryRefused(entries, entry, onceOnly)) {
            std::fprintf(stderr, "banvima import: %s: %s\n", file.c_str(),
                         Utf8(OnceOnlyRefusalText(entries, entry)).c_str());
            refused = true;
            continue;
        }
        InsertEntry(entries, std::move(entry));
    }

    DataSession session(o, false);
    if (!CourseData().EngineStarted) return 1;
    if (!OpenDataSet()) {
        std::fprintf(stderr, "banvima import: %s: %s\n", o.DataDir.c_str(),
                     MessageText(MyMsg().View()).c_str());
        return 2;
    }
    // A data set of descriptions only may be imported into; course registers
    // that are there but will not open (in use, forbidden, ...) are not.
    if (!CourseRegistersOpen() && !CourseData().FailureIsMissing) {
        std::fprintf(stderr, "banvima import: %s: %s\n", o.DataDir.c_str(),
                     Utf8(CourseData().Failure).c_str());
        return 2;
    }
    LogPrinter printer(o.LogPdf);

    TerminalStatus status;
    TerminalCounters counters;
    int owner = 0;  // the progress window's owner: the terminal
    ImportRunResult run;
    {
        CounterWindowPortScope shown(&counters);
        run = RunImport(&owner, "", entries, &status, o.Race);
    }
    status.ShowNewStatus();
    for (const ImportFileResult& f : run.Files)
        if (!f.Problem.empty())
            std::fprintf(stderr, "banvima import: %s\n", Utf8(f.Problem).c_str());

    const bool printed = printer.Finish();
    return run.AllCompleted() && !refused && printed && !run.LogFailed ? 0 : 1;
}

}  // namespace bv::cli
