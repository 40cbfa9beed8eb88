// The download subcommand: the run of the program's download command, with
// the progress window and the message line on the terminal.
#include "cli/download_cmd.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/download/download.h"
#include "app/download/refdata.h"
#include "app/program/coursedata_glue.h"
#include "app/program/programinit.h"
#include "app/settings/datafolder.h"
#include "app/settings/folders.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/counter.h"
#include "foundation/mymsg.h"
#include "printing/settings/setupblock.h"
#include "registers/coursedata.h"

namespace bv::cli {

namespace {

// Checks the arguments and the target folder, then runs the shared download with the terminal in
// place of the windows. Parse fills Options, and DownloadCommand copies the folder into the
// program's configuration, because DownloadAndInstall is passed the address and the replace rule
// but no folder. During that call progress arrives through TerminalCounters and messages through
// TerminalWindow, while failures are collected in the result and printed afterwards. The course
// data is initialised after both folder checks, so the early returns have nothing to close.
struct Options {
    std::string DataDir, DataDirText, Base;
    // Tells a missing --base, which falls back to DownloadBase(), from one given with an empty
    // value, which Parse refuses.
    bool HaveBase = false;
    bool Replace = false;
};

int UsageError(const std::string& text) {
    return CommandUsageError("download", DownloadUsage, text);
}

// Returns the exit status to stop with, or nullopt to go on. The argument after --data or --base
// is taken as its value even when it starts with a dash, and the last of a repeated option wins.
// Trailing slashes of the address are dropped: "x//" becomes "x", while a lone "/" stays.
std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--replace") {
            o.Replace = true;
            continue;
        }
        if (a != "--data" && a != "--base") return UsageError("unknown argument " + a);
        if (i + 1 >= args.size()) return UsageError(a + " needs a value");
        if (a == "--data") {
            o.DataDir = args[++i];
        } else {
            o.Base = args[++i];
            o.HaveBase = true;
        }
    }
    if (o.DataDir.empty()) return UsageError("no --data DIR");
    if (o.HaveBase && o.Base.empty()) return UsageError("--base needs an address");
    // Also fills DataDirText, which the record check and the configuration use later, so it must
    // run before Parse returns nullopt.
    if (auto status = DataDirUsable("download", o.DataDir, o.DataDirText)) return status;
    while (o.Base.size() > 1 && o.Base.back() == '/') o.Base.pop_back();
    return std::nullopt;
}

// Control bytes of an address or a name are shown, never obeyed.
std::string Utf8(std::string_view text) {
    return TerminalField(text);
}

// The first line of the progress window (the file being fetched) rewritten in
// place on a terminal, nothing when the output is a file: a file is listed as
// fetched only once it arrived.
class TerminalCounters : public CounterWindowPort {
public:
    class Window : public CounterWindow {
    public:
        explicit Window(bool tty) : tty_(tty) {}
        ~Window() override {
            if (shown_) std::fprintf(stderr, "\r\033[K");
        }
        void SetBarText(int bar, std::string_view text) override {
            if (!tty_ || bar != 0) return;
            std::fprintf(stderr, "\r\033[K%s", Utf8(text).c_str());
            shown_ = true;
        }
        bool AbortedCounter() const override { return CounterCancelled(); }

    private:
        bool tty_;
        bool shown_ = false;
    };
    std::unique_ptr<CounterWindow> MakeCounter(void*, bool, int, int, const allStrng&) override {
        return std::make_unique<Window>(isatty(STDERR_FILENO) == 1);
    }
};

// The message line on the terminal: the status message whenever it changes,
// and the outcome of the run.
class TerminalWindow : public DownloadWindow {
public:
    void Refresh() override { ShowNew(); }
    void ShowStatus(const MyMsgStrng& txt) override { Print(txt.View()); }
    void SetMenuStates() override { ShowNew(); }

private:
    // Refresh and SetMenuStates carry no text, so the current status message is compared with the
    // last one printed. Repeated calls with an unchanged message print it once.
    void ShowNew() {
        if (MyMsg().View() != last_) Print(MyMsg().View());
    }
    void Print(std::string_view text) {
        // An empty message prints nothing but is still remembered, so the sequence "A", "", "A"
        // prints A twice.
        last_ = std::string(text);
        if (!text.empty()) std::printf("%s\n", Utf8(text).c_str());
        std::fflush(stdout);
    }
    std::string last_;
};

// A folder whose registers hold records is not overwritten unasked.
// dir as given on the command line, dirText as the program keeps it.
bool Refused(const std::string& dir, const std::string& dirText) {
    const std::vector<std::string> held = RegistersWithRecords(dirText);
    if (held.empty()) return false;
    std::string names;
    for (const std::string& n : held) names += (names.empty() ? "" : ", ") + n;
    std::fprintf(stderr,
                 "banvima download: %s: the registers %s hold records; give --replace to replace "
                 "them with the reference data\n",
                 dir.c_str(), names.c_str());
    return true;
}

}  // namespace

int DownloadCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;
    const std::string base = o.HaveBase ? o.Base : DownloadBase();
    if (base.empty())
        std::fprintf(stderr,
                     "banvima download: no download base: give --base URL, set %s, or write "
                     "the address into %s\n",
                     DownloadBaseVariable, DownloadBaseSettingFile().c_str());

    if (!o.Replace && Refused(o.DataDir, o.DataDirText)) return 1;

    ResetMyMsg();
    KonfigRec& k = Program().Konfig;
    SetDataDirText(o.DataDirText);
    k.FileSetNo = CourseFileSetNo;
    k.DescSet = 1;
    CourseDataInit({});

    TerminalCounters counters;
    TerminalWindow window;
    int owner = 0;  // the progress window's owner: the terminal
    DownloadResult r;
    {
        CounterWindowPortScope shown(&counters);
        r = DownloadAndInstall(&owner, base, window,
                               o.Replace ? ReplaceRule::Replace : ReplaceRule::AskFirst);
    }
    for (const std::string& line : r.Arrived) std::printf("%s\n", Utf8(line).c_str());
    for (const std::string& why : r.Failures)
        std::fprintf(stderr, "banvima download: %s\n", why.c_str());
    if (!r.Refusal.empty())
        std::fprintf(stderr, "banvima download: %s: %s\n", o.DataDir.c_str(),
                     Utf8(r.Refusal).c_str());

    CloseCourseData();
    CourseDataDone();
    // Registers another program holds are refused as by every command.
    if (!r.Refusal.empty()) return 2;
    return r.Ok() ? 0 : 1;
}

}  // namespace bv::cli
