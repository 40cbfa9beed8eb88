/*
 * Fills the shared print settings with one label setting, read from the environment file or taken
 * from the defaults. The default printer is captured first, because the defaults are filled from
 * it, and the program record is read before the setting, because setting 0 is resolved through it.
 */
#include "cli/labelsetting.h"

#include "app/envfile.h"
#include "app/folders.h"
#include "app/programinit.h"
#include "printing/currentsettings.h"
#include "printing/printercapture.h"
#include "printing/settingdefaults.h"

void LoadLabelSetting(int n) {
    PrintSettingsState& ps = PrintSettings();
    CaptureDefaultPrinter(ps.DefaultPrinter);
    ProgramState& p = Program();
    const NativePath appData = AppDataFolder();
    const std::string name = p.PgmName.Str();
    // Without an application data folder the path becomes relative, so the file is looked for
    // under the current directory.
    const NativePath folder = appData.empty() ? NativePath::FromSystem(name) : appData.Child(name);
    EnvFile().SetPath(folder.Child(name + ".P32"));
    EnvFileCloser closer;
    const bool usable = EnvFile().OpenForUpdate() && EnvFile().Size() == EnvFileSize;
    if (usable) EnvFile().ReadKonfig(p.Konfig);
    if (n == 0)
        n = p.Konfig.LabelSetNo >= 1 && p.Konfig.LabelSetNo <= SettingCount ? p.Konfig.LabelSetNo
                                                                            : 1;
    if (usable)
        EnvFile().ReadLabelSetting(n, ps.Label);
    else
        FillLabelSettingDefaults(n, ps.DefaultPrinter, ps.Label);
}
