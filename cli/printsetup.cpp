#include "cli/printsetup.h"

#include <cstdio>
#include <optional>

#include "app/envfile.h"
#include "app/folders.h"
#include "app/programinit.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/mymsg.h"
#include "printing/currentsettings.h"
#include "printing/printercapture.h"
#include "printing/settingdefaults.h"

namespace {

// Opens the user's environment file; true when it is one of this version.
bool OpenUserEnvFile() {
    ProgramState& p = Program();
    const NativePath appData = AppDataFolder();
    const std::string name = p.PgmName.Str();
    const NativePath folder = appData.empty() ? NativePath::FromSystem(name) : appData.Child(name);
    EnvFile().SetPath(folder.Child(name + ".P32"));
    return EnvFile().OpenForUpdate() && EnvFile().Size() == EnvFileSize;
}

int Chosen(int n, uint8_t current) {
    if (n != 0) return n;
    return current >= 1 && current <= SettingCount ? current : 1;
}

}  // namespace

CommandPrinting::CommandPrinting(const std::string& pdf) {
    if (pdf.empty())
        print_ = std::make_unique<OffscreenPrinting>(DocumentsFolder);
    else
        collect_ = std::make_unique<OffscreenPdfPrinting>(pdf);
}

bool TakeSheetPrintOption(const std::vector<std::string>& args, size_t& i, SheetPrintOptions& o,
                          long maxCopies, std::string& error) {
    const std::string& a = args[i];
    if (a != "--setting" && a != "--copies" && a != "--pdf") return false;
    if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return true;
    }
    const std::string& v = args[++i];
    if (a == "--pdf") {
        if (v.empty()) error = "--pdf needs a file name";
        o.Pdf = v;
    } else if (a == "--setting") {
        const std::optional<long> n = WholeNumber(v, 1, SettingCount);
        if (!n) error = "--setting takes 1 to " + std::to_string(SettingCount);
        o.Setting = n ? int(*n) : 0;
    } else {
        const std::optional<long> n = WholeNumber(v, 1, maxCopies);
        if (!n) error = "--copies takes 1 to " + std::to_string(maxCopies);
        o.Copies = n ? int(*n) : 0;
    }
    return true;
}

int PrintExitStatus(CommandPrinting& printing, bool printed, const char* whenNothing) {
    const bool ok = printed && printing.Finish();
    if (!MyMsg().Empty())
        std::fprintf(ok ? stdout : stderr, "%s\n", TerminalField(MyMsg().View()).c_str());
    if (!printed && whenNothing) std::fprintf(stderr, "banvima print: %s\n", whenNothing);
    return ok ? 0 : 1;
}

void LoadReportSetting(int n) {
    PrintSettingsState& ps = PrintSettings();
    CaptureDefaultPrinter(ps.DefaultPrinter);
    EnvFileCloser closer;
    const bool usable = OpenUserEnvFile();
    if (usable) EnvFile().ReadKonfig(Program().Konfig);
    n = Chosen(n, Program().Konfig.ReportSetNo);
    if (usable)
        EnvFile().ReadReportSetting(n, ps.Report);
    else
        FillReportSettingDefaults(n, ps.DefaultPrinter, ps.Report);
}

void LoadLabelSetting(int n) {
    PrintSettingsState& ps = PrintSettings();
    CaptureDefaultPrinter(ps.DefaultPrinter);
    EnvFileCloser closer;
    const bool usable = OpenUserEnvFile();
    if (usable) EnvFile().ReadKonfig(Program().Konfig);
    n = Chosen(n, Program().Konfig.LabelSetNo);
    if (usable)
        EnvFile().ReadLabelSetting(n, ps.Label);
    else
        FillLabelSettingDefaults(n, ps.DefaultPrinter, ps.Label);
}
