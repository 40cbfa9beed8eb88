// The print subcommand: the register window's list print over every entry of
// the register, on the printer of a report setting or into a PDF file.
#include "cli/print_cmd.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/envfile.h"
#include "app/folders.h"
#include "app/maincaption.h"
#include "app/programinit.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/mymsg.h"
#include "printing/currentsettings.h"
#include "printing/printercapture.h"
#include "printing/reglistprint.h"
#include "printing/settingdefaults.h"
#include "qtprint/qtprinterport.h"
#include "registers/coursedata.h"
#include "registers/courseregs.h"

namespace {

struct Options : DataOptions {
    bool Courses = false;
    int Setting = 0;  // 0: the current one
    std::string Pdf;
};

int UsageError(const std::string& text) {
    std::fprintf(stderr, "banvima print: %s\nusage: banvima print %s\n", text.c_str(),
                 PrintUsageText);
    return 2;
}

std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    if (args.size() < 2 || args[0] != "list") return UsageError("expected: list controls|courses");
    if (args[1] != "controls" && args[1] != "courses")
        return UsageError("unknown register " + args[1]);
    o.Courses = args[1] == "courses";
    for (size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string refused;
        if (TakeDataOption(args, i, o, refused)) {
            if (!refused.empty()) return UsageError(refused);
        } else if (a == "--setting") {
            if (i + 1 >= args.size()) return UsageError(a + " needs a value");
            std::optional<long> n = WholeNumber(args[++i], 1, SettingCount);
            if (!n) return UsageError("--setting takes 1 to " + std::to_string(SettingCount));
            o.Setting = int(*n);
        } else if (a == "--pdf") {
            if (i + 1 >= args.size()) return UsageError(a + " needs a value");
            o.Pdf = args[++i];
            if (o.Pdf.empty()) return UsageError("--pdf needs a file name");
        } else {
            return UsageError("unknown argument " + a);
        }
    }
    if (o.DataDir.empty()) return UsageError("no --data DIR");
    return DataDirUsable("print", o.DataDir, o.DataDirText);
}

// The toolkit's printers for the length of the command: every document into
// one PDF file, or the installed printers.
class Printing {
public:
    explicit Printing(const std::string& pdf) {
        if (pdf.empty())
            print_ = std::make_unique<OffscreenPrinting>(DocumentsFolder);
        else
            collect_ = std::make_unique<OffscreenPdfPrinting>(pdf);
    }
    // Writes the PDF file of --pdf; true when there is none to write.
    bool Finish() { return !collect_ || collect_->Finish(); }

private:
    std::unique_ptr<OffscreenPdfPrinting> collect_;
    std::unique_ptr<OffscreenPrinting> print_;
};

// Report setting n (0: the current one) of the user's environment file, or
// the defaults of that setting when the file is not there or is of another
// version. Nothing is written.
void LoadReportSetting(int n) {
    PrintSettingsState& ps = PrintSettings();
    CaptureDefaultPrinter(ps.DefaultPrinter);
    ProgramState& p = Program();
    const NativePath appData = AppDataFolder();
    const std::string name = p.PgmName.Str();
    const NativePath folder = appData.empty() ? NativePath::FromSystem(name) : appData.Child(name);
    EnvFile().SetPath(folder.Child(name + ".P32"));
    EnvFileCloser closer;
    const bool usable = EnvFile().OpenForUpdate() && EnvFile().Size() == EnvFileSize;
    if (usable) EnvFile().ReadKonfig(p.Konfig);
    if (n == 0)
        n = p.Konfig.ReportSetNo >= 1 && p.Konfig.ReportSetNo <= SettingCount ? p.Konfig.ReportSetNo
                                                                              : 1;
    if (usable)
        EnvFile().ReadReportSetting(n, ps.Report);
    else
        FillReportSettingDefaults(n, ps.DefaultPrinter, ps.Report);
}

class Session {
public:
    explicit Session(const Options& o) {
        ResetMyMsg();
        CourseDataInit({});
        CourseData().Place.DataDir = o.DataDirText;
        CourseData().Place.DescSet = o.DescSet;
        // Printing reads only: a data set on a read-only medium prints too.
        CourseData().Place.ReadOnly = true;
    }
    ~Session() {
        CloseDataSet();
        CourseDataDone();
    }
};

}  // namespace

int PrintCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;
    Session session(o);
    if (!CourseData().EngineStarted) return 1;
    OpenDataSet();
    if (!CourseRegistersOpen()) {
        const std::string why = CourseData().Failure.empty() ? MyMsg().Str() : CourseData().Failure;
        std::fprintf(stderr, "banvima print: %s: %s\n", o.DataDir.c_str(),
                     TerminalField(why).c_str());
        return 2;
    }
    Printing printing(o.Pdf);
    LoadReportSetting(o.Setting);

    KontrRegModel controls;
    BanRegModel courses;
    ERegModel& model = o.Courses ? static_cast<ERegModel&>(courses) : controls;
    const char* caption = o.Courses ? "banor" : "kontroller";
    model.Fill();
    model.List.SelectAll(true);
    int owner = 0;  // the job's owner: the terminal
    ResetMyMsg();
    EngineListPrinter printer(PrintSettings().Report.PrinterSetup, caption, &owner);
    model.Print(printer, RegListTitle(MainCaption(), caption));
    const bool written = printing.Finish();
    const bool ok = printer.Printed() && written;
    if (!MyMsg().Empty())
        std::fprintf(ok ? stdout : stderr, "%s\n", TerminalField(MyMsg().View()).c_str());
    if (model.List.Count() == 0) std::fprintf(stderr, "banvima print: the register is empty\n");
    return ok ? 0 : 1;
}
