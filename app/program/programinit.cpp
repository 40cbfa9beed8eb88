#include "app/program/programinit.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "app/apptexts.h"
#include "app/settings/datafolder.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/memory.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/numtext.h"
#include "foundation/programversion.h"
#include "isam/fileio.h"
#include "printing/engine/printercapture.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/settingdefaults.h"

namespace bv::app {

namespace {

std::unique_ptr<ProgramState>& State() {
    return CurrentCore().Part<std::unique_ptr<ProgramState>>(CoreSlot::Program);
}

bool ValidSettingNo(int n) {
    return n >= 1 && n <= SettingCount;
}

// Settings folder, environment file and default folders of this user.
void WorkOutFolders(ProgramState& p) {
    std::string name = p.PgmName.Str();
    NativePath appData = AppDataFolder();
    p.SettingsFolder = SettingsFolderOf(name);
    if (!appData.empty() && !FolderExists(p.SettingsFolder) && !MakeFolder(p.SettingsFolder))
        ShowMsg(MsgNotice, "kan inte skapa path \"" + ShownPathText(appData) + "\" ");
    p.EnvFilePath = EnvFilePathOf(name);

    NativePath docs = DocumentsFolder();
    NativePath base = docs.empty() ? NativePath::FromSystem(name) : docs.Child(name);
    if (!docs.empty()) {
        // Failures here are not reported: the data folder is only a proposal.
        MakeFolder(base.Child("text"));
        MakeFolder(base.Child("data"));
    }
    std::string baseText;
    if (!ProgramPathText(base, baseText)) return;
    p.DefaultDataDir = baseText + "/data";
    p.TextDir = baseText + "/text";
}

// Reads the environment record and the current settings from an existing
// file of the right size; false when the file must be made anew.
bool ReadEnvironment(ProgramState& p) {
    PrintSettingsState& ps = PrintSettings();
    EnvFileCloser closer;
    if (!EnvFile().OpenForUpdate()) return false;
    if (EnvFile().Size() != EnvFileSize) {
        ShowMsg(MsgNotice, "Versionskonflikt av konfigurationsfilen \"" +
                               ShownPathText(EnvFile().Path()) + "\" Nollställer. "_cp);
        return false;
    }
    ReadKonfigRecord(p.Konfig);
    // A damaged setting number would leave an empty setting in use.
    if (!ValidSettingNo(p.Konfig.LabelSetNo)) p.Konfig.LabelSetNo = 1;
    if (!ValidSettingNo(p.Konfig.ReportSetNo)) p.Konfig.ReportSetNo = 1;
    EnvFile().ReadLabelSetting(p.Konfig.LabelSetNo, ps.Label);
    EnvFile().ReadReportSetting(p.Konfig.ReportSetNo, ps.Report);
    EnvFile().Close();
    if (!SelectReportPrinter(ps.Report)) {
        // The stored setting stays as it is; printing goes to the default printer meanwhile.
        MyMsg() = ForWindow(Tx(AppText::PrinterNotChosen)) +
                  FieldText(ps.Report.PrinterSetup.DeviceName) +
                  ForWindow(Tx(AppText::PrinterNotChosenEnd));
        if (ps.DefaultPrinter.DevModeValid) SelectBlockPrinter(ps.DefaultPrinter);
    }
    return true;
}

// A new environment file with every default. When it cannot be created the
// writes have no effect and the program runs on the defaults.
void CreateEnvironment(ProgramState& p) {
    PrintSettingsState& ps = PrintSettings();
    KonfigRec& k = p.Konfig;
    EnvFileCloser closer;
    EnvFile().Create();
    FillKonfigDefaults(k, p.PgmId, p.DefaultDataDir);
    TakeDataDirOf(k);
    WriteKonfigRecord(k);
    FillCommDefaults(p.Comm, k);
    for (int n = 1; n <= SettingCount; ++n) {
        FillLabelDefaults(n, ps.DefaultPrinter, ps.Label, k);
        EnvFile().WriteLabelSetting(n, ps.Label);
    }
    for (int n = 1; n <= SettingCount; ++n) {
        FillReportDefaults(n, ps.DefaultPrinter, ps.Report, k);
        EnvFile().WriteReportSetting(n, ps.Report);
    }
    FillLabelSettingDefaults(k.LabelSetNo, ps.DefaultPrinter, ps.Label);
    FillReportSettingDefaults(k.ReportSetNo, ps.DefaultPrinter, ps.Report);
}

// Enters the program's data directory; whatever the process's current
// directory then is becomes the data directory.
void EnterDataDir(ProgramState& p) {
    char* slot = p.Konfig.PgmDataDir[p.PgmId];
    std::string dir = FieldText(p.Konfig.PgmDataDir[p.PgmId]);
    const NativePath native = NativePathOf(dir);
    if (!dir.empty() && chdir(native.c_str()) != 0) {
        int err = SysErrorFromErrno(errno, native);
        ShowMsg(MsgToStatus, "Kan ej byta till biblioteket \"" + dir + "\" " + ZeroNumText(err, 3));
    }
    // A current directory 1252 cannot hold is not stored: it would name
    // another folder when read back.
    std::string cur;
    if (!ProgramPathText(CurrentDir().WithoutTrailingSlash(), cur)) cur.clear();
    SetFieldText(slot, PathTextSize, cur);
    SetDataDirText(cur);
}

}  // namespace

ProgramState& Program() {
    if (!State()) State() = std::make_unique<ProgramState>();
    return *State();
}

void ResetProgram() {
    State() = std::make_unique<ProgramState>();
    ResetEnvFile();
    ResetPrintSettings();
}

// The ISO form of the compiler's "Mmm dd yyyy".
std::string BuildDate() {
    const char* d = __DATE__;
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    int month = int((std::strstr(months, std::string(d, 3).c_str()) - months) / 3) + 1;
    int day = (d[4] == ' ' ? 0 : d[4] - '0') * 10 + (d[5] - '0');
    return std::string(d + 7, 4) + "-" + ZeroNumText(month, 2) + "-" + ZeroNumText(day, 2);
}

std::string SignatureLine() {
    return std::string(ProgramNameAndVersion) + ", byggd " + BuildDate();
}

NativePath SettingsFolderOf(const std::string& name) {
    const NativePath appData = AppDataFolder();
    return appData.empty() ? NativePath::FromSystem(name) : appData.Child(name);
}

NativePath EnvFilePathOf(const std::string& name) {
    return SettingsFolderOf(name).Child(name + ".P32");
}

bool ProgramInit(Tappname ApgmI) {
    ProgramState& p = Program();
    p.PgmId = ApgmI < TappnameCount ? ApgmI : olvimaApp;
    MyMsg() = SignatureLine();

    if (!MemoryAvailable(StartMemoryNeed)) {
        ShowMsg(MsgNotice, "Minnesbrist!!");
        return false;
    }
    p.StartupPrinter = EmptySetupBlock();
    CapturePrinter(p.StartupPrinter);
    ResetPrintSettings();
    PrintSettingsState& ps = PrintSettings();
    CaptureDefaultPrinter(ps.DefaultPrinter);
    std::memset(static_cast<void*>(&p.Konfig), 0, sizeof p.Konfig);
    std::memset(p.Comm.Bytes, 0, sizeof p.Comm.Bytes);

    WorkOutFolders(p);
    EnvFile().SetPath(p.EnvFilePath);
    if (!ReadEnvironment(p)) CreateEnvironment(p);
    EnterDataDir(p);

    KonfigRec& k = p.Konfig;
    if (k.WinLeft == 0) k.WinLeft = 380;
    if (k.WinTop == 0) k.WinTop = 389;
    if (k.WinWidth == 0) k.WinWidth = 545;
    if (k.WinHeight == 0) k.WinHeight = 312;
    k.FileSetNo = k.PgmFileSetNo[p.PgmId];
    SetDataDirText(FieldText(k.PgmDataDir[p.PgmId]));
    return true;
}

void ProgramExit(int scale, int left, int top, int width, int height) {
    ProgramState& p = Program();
    PrintSettingsState& ps = PrintSettings();
    KonfigRec& k = p.Konfig;
    SetFieldText(k.PgmDataDir[p.PgmId], DataDirText());
    k.PgmFileSetNo[p.PgmId] = k.FileSetNo;
    k.Scale = int16_t(scale);
    k.WinLeft = left;
    k.WinTop = top;
    k.WinWidth = width;
    k.WinHeight = height;
    {
        EnvFileCloser closer;
        if (EnvFile().OpenForUpdate()) {
            WriteKonfigRecord(k);
            EnvFile().WriteLabelSetting(k.LabelSetNo, ps.Label);
            EnvFile().WriteReportSetting(k.ReportSetNo, ps.Report);
        }
    }
    RestorePrinter(p.StartupPrinter);
}

}  // namespace bv::app
