#include "cli/printsetup.h"

#include <cstdio>

#include "app/envfile.h"
#include "app/folders.h"
#include "app/programinit.h"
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
