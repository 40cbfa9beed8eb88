// The print subcommand: the register window's list print over every entry of
// the register, on the printer of a report setting or into a PDF file.
#include "cli/print_cmd.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/program/installedfolder.h"
#include "app/program/maincaption.h"
#include "cli/argwalk.h"
#include "cli/courseoptions.h"
#include "cli/datasession.h"
#include "cli/giro_cmd.h"
#include "cli/options.h"
#include "cli/printlabels_cmd.h"
#include "cli/printsetup.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "printing/reports/controlreport.h"
#include "printing/reports/coursereport.h"
#include "printing/reports/descriptionreport.h"
#include "printing/reports/reglistprint.h"
#include "printing/reports/reportframe.h"
#include "printing/settings/currentsettings.h"
#include "printing/sheets/sheettext.h"
#include "qtprint/qtcatalogue.h"
#include "registers/coursedata.h"
#include "registers/courseregs.h"
#include "registers/pickbyname.h"

namespace bv::cli {

namespace {

enum class Report { List, Controls, Courses, Descriptions };

// A Kind or Scale of 0 means the option was not given, and CheckReportOptions tests them that way.
// An empty Pdf likewise stands for no --pdf, which is why an empty file name is refused when the
// option is read.
struct Options : DataOptions {
    Report What = Report::List;
    bool Courses = false;  // the list of the course register
    int Setting = 0;       // 0: the current one
    std::string Pdf;
    std::vector<std::string> Names;
    bool All = false;
    int Kind = 0;
    int Scale = 0;                  // 0: the base record's
    std::optional<SheetText> Text;  // none: the report setting's
};

int UsageError(const std::string& text) {
    return CommandUsageError("print", PrintUsageText, text);
}

// The words "labels" and "giro" are not known here because PrintCommand sends them to their own
// commands before Parse runs.
std::optional<Report> ReportOf(const std::string& word) {
    if (word == "list") return Report::List;
    if (word == "controls") return Report::Controls;
    if (word == "courses") return Report::Courses;
    if (word == "descriptions") return Report::Descriptions;
    return std::nullopt;
}

// One option with its value at args[i]; nothing when it was taken.
std::optional<int> TakeValueOption(const std::vector<std::string>& args, size_t& i, Options& o) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) return UsageError(a + " needs a value");
    // Moves the caller's index onto the value, so that the walk in Parse does not take the value
    // for a name.
    const std::string& v = args[++i];
    if (a == "--setting") {
        std::optional<long> n = WholeNumber(v, 1, SettingCount);
        if (!n) return UsageError("--setting takes 1 to " + std::to_string(SettingCount));
        o.Setting = int(*n);
    } else if (a == "--pdf") {
        if (v.empty()) return UsageError("--pdf needs a file name");
        o.Pdf = v;
    } else if (IsSheetTextOption(a)) {
        std::string refused;
        std::optional<SheetText> text = SheetTextOption(a, v, refused);
        if (!text) return UsageError(refused);
        // Both sheet text options fill the same field, so giving one twice or mixing them is
        // refused. The other options here may be repeated, and the last value counts.
        if (o.Text) return UsageError("give --text or --symbols-and-text once");
        o.Text = text;
    } else if (a == "--scale") {
        // The upper limit is what fits the uint8_t that PrintReport stores the scale in.
        std::optional<long> n = WholeNumber(v, 1, 255);
        if (!n) return UsageError("--scale takes a whole number from 1 to 255, not " + v);
        o.Scale = int(*n);
    } else {
        // This last branch is --kind only because Parse passes no other option on. An option added
        // to the list there needs its own branch here, or its value would be read as a kind.
        std::optional<long> n = WholeNumber(v, 0, 999);
        if (!n || !IsDescriptionKind(int(*n))) return UsageError("--kind takes 112, 100 or 98");
        o.Kind = int(*n);
    }
    return std::nullopt;
}

// Checks the combinations that can be judged only when all arguments are read, since options may
// stand before or after the names.
std::optional<int> CheckReportOptions(const Options& o) {
    if (o.What == Report::List) {
        if (!o.Names.empty() || o.All || o.Kind || o.Scale)
            return UsageError("print list takes no names, --all, --kind or --scale");
        return std::nullopt;
    }
    // Refuses both neither and both: with no names and no --all the two sides are false and equal,
    // with a name and --all they are true and equal. Exactly one of them makes the sides differ.
    if (o.All == !o.Names.empty()) return UsageError("name the entries or give --all");
    if (o.Text && o.What != Report::Courses)
        return UsageError("--text and --symbols-and-text are for courses");
    // The kind and the descriptions report must come together. For "controls --all --kind 100" the
    // left side is false and the right side true, so the option is refused; descriptions without
    // --kind fail the other way round.
    if ((o.What == Report::Descriptions) != (o.Kind != 0))
        return UsageError(o.Kind ? "--kind is for descriptions" : "descriptions need --kind");
    return std::nullopt;
}

// Reads the report word first, because it decides where the walk begins: at index 1, or at 2 for a
// list, whose register word has been used up. Nothing returned means that o is complete; otherwise
// the value is the exit status.
std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    std::optional<Report> what = args.empty() ? std::nullopt : ReportOf(args[0]);
    if (!what) return UsageError("expected: list, controls, courses or descriptions");
    o.What = *what;
    size_t i = 1;
    if (o.What == Report::List) {
        if (args.size() < 2) return UsageError("expected: list controls|courses");
        if (args[1] != "controls" && args[1] != "courses")
            return UsageError("unknown register " + args[1]);
        o.Courses = args[1] == "courses";
        i = 2;
    }
    ArgWalk w("print", PrintUsageText, args, o, i);
    while (w.Next()) {
        const std::string& a = w.Arg();
        if (a == "--setting" || a == "--pdf" || a == "--scale" || a == "--kind" ||
            IsSheetTextOption(a)) {
            if (auto status = TakeValueOption(args, w.Index(), o)) return status;
        } else if (a == "--all") {
            o.All = true;
        } else if (a.rfind("-", 0) == 0 || o.What == Report::List) {
            return UsageError("unknown argument " + a);
        } else {
            o.Names.push_back(a);
        }
    }
    // Asked before the options are checked, so that arguments read only in part are not judged as
    // a whole.
    if (auto stopped = w.Stopped()) return stopped;
    if (auto status = CheckReportOptions(o)) return status;
    return w.Finish();
}

// Prints by filling the model and selecting all its entries, as a user would before the window's
// print command. The selection has to follow Fill, which brings in the entries it is to cover.
int PrintList(const Options& o, CommandPrinting& printing) {
    KontrRegModel controls;
    BanRegModel courses;
    // The cast gives both branches a common base type, so that model refers to one of the two
    // objects above without a copy. Only that one is filled.
    ERegModel& model = o.Courses ? static_cast<ERegModel&>(courses) : controls;
    const std::string caption =
        Utf8ToCp1252(PrintedCaption(o.Courses ? "banor" : "kontroller",
                                    InstalledFolderOf(ExecutableFolder(), CatalogueFolderName)));
    model.Fill();
    model.List.SelectAll(true);
    int owner = 0;  // the job's owner: the terminal
    // Clears a message left from opening the registers, so that one standing after the job comes
    // from the job.
    ResetMyMsg();
    EngineListPrinter printer(PrintSettings().Report.PrinterSetup, caption, &owner);
    model.Print(printer, RegListTitle(MainCaption(), caption));
    return PrintExitStatus(printing, printer.Printed(),
                           model.List.Count() == 0 ? "the register is empty" : nullptr);
}

const char* RegisterWord(Report r) {
    return r == Report::Controls ? "control" : r == Report::Courses ? "course" : "description";
}

// The scope must be in place before the pick is constructed, and it ends when the function
// returns. The caller owns the pick.
std::unique_ptr<TEPick> MakePick(Report r) {
    // No window: the entries are named on the command line.
    PickWindowScope none(nullptr);
    if (r == Report::Controls) return std::make_unique<TKontrPick>(Cp(ControlPickCaption), true);
    if (r == Report::Courses) return std::make_unique<TBanPick>(Cp(CoursePickCaption), true);
    return std::make_unique<TRutbPick>(Cp(DescriptionPickCaption), true);
}

// The named entries of the pick list in the order named; false (each
// unknown name reported) when a name matches none.
bool ChooseEntries(const Options& o, TEPick& pick) {
    // A damaged list is refused before anything is chosen from it, even when the names asked for
    // might be found.
    if (!pick.Damage.empty()) {
        std::fprintf(stderr, "banvima print: %s\n", TerminalField(pick.Damage).c_str());
        return false;
    }
    if (o.All) {
        PickAll(pick);
        if (pick.OkExec()) return true;
        std::fprintf(stderr, "banvima print: the register is empty\n");
        return false;
    }
    std::vector<std::string> names;
    // The command line is UTF-8 here and the register's texts are 1252, so the names are converted
    // before they are compared.
    for (const std::string& n : o.Names) names.push_back(Utf8ToCp1252(n));
    const std::vector<std::string> missing = PickByNames(pick, names);
    // Reports every unknown name before giving up, and one is enough to stop the job: with one
    // known and one unknown name nothing is printed.
    for (const std::string& n : missing)
        std::fprintf(stderr, "banvima print: no %s %s\n", RegisterWord(o.What),
                     TerminalField(n).c_str());
    return missing.empty();
}

bool RunChosenReport(const Options& o, TEPick& pick, void* owner) {
    if (o.What == Report::Controls) return PrintControlReport(pick, owner);
    if (o.What == Report::Courses) return PrintCourseReport(pick, owner);
    return PrintDescriptionReport(pick, owner, o.Kind);
}

// Puts the options of this run over the loaded settings, chooses the entries and runs the report.
// LoadReportSetting must have been called before, or it would replace the sheet text set here.
int PrintReport(const Options& o, CommandPrinting& printing) {
    // In tenths: --scale 15 stands for 1.5. With 0 the base record's own value is left alone.
    if (o.Scale) CourseData().Base.SheetScale = uint8_t(o.Scale);
    // For this job only: the environment file is not written.
    if (o.Text) SetSheetText(PrintSettings().Report, *o.Text);
    std::unique_ptr<TEPick> pick = MakePick(o.What);
    // The reason is already on standard error by now, so only the status is returned.
    if (!ChooseEntries(o, *pick)) return 1;
    int owner = 0;  // the job's owner: the terminal
    ResetMyMsg();
    const bool printed = RunChosenReport(o, *pick, &owner);
    return PrintExitStatus(printing, printed, "nothing was printed");
}

}  // namespace

int PrintCommand(const std::vector<std::string>& args) {
    // The labels command gets its arguments without the leading word, whereas the giro command
    // gets them with "giro" still in front.
    if (!args.empty() && args[0] == "labels")
        return PrintLabelsCommand(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "giro") return PrintGiroCommand(args);
    Options o;
    if (auto status = Parse(args, o)) return *status;
    DataSession session(o, true);  // reads only: a read-only medium serves too
    if (!CourseData().EngineStarted) return 1;
    OpenDataSet();
    if (!CourseRegistersOpen()) {
        // The failure noted in the course data is preferred; the general message is used only when
        // that is empty.
        const std::string why = CourseData().Failure.empty() ? MyMsg().Str() : CourseData().Failure;
        std::fprintf(stderr, "banvima print: %s: %s\n", o.DataDir.c_str(),
                     TerminalField(why).c_str());
        return 2;
    }
    CommandPrinting printing(o.Pdf);
    // The settings that PrintList and PrintReport read come from here, so this precedes both.
    LoadReportSetting(o.Setting);

    if (o.What != Report::List) return PrintReport(o, printing);
    return PrintList(o, printing);
}

}  // namespace bv::cli
