/*
 * Carries a print command from its sheet options and stored setting to its exit status. Both
 * loaders go through OpenEnvFileFor, which settles the setting number, and then fill the shared
 * PrintSettings() from the file or from defaults. PrintExitStatus has to come after the printing,
 * since it finishes the PDF file and reads the list of unreadable pictures that the
 * CommandPrinting constructor emptied.
 */
#include "cli/printsetup.h"

#include <cstdio>
#include <optional>

#include "app/program/programinit.h"
#include "app/settings/datafolder.h"
#include "app/settings/envfile.h"
#include "app/settings/folders.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/mymsg.h"
#include "printing/engine/picturefaults.h"
#include "printing/engine/printercapture.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/settingdefaults.h"

namespace bv::cli {

namespace {

// Opens the user's environment file (the caller closes it) and reads the
// program's record from it when it is one of this version: true then. Setting
// n 0 becomes the one the record's current field names (1 without one).
bool OpenEnvFileFor(int& n, uint8_t KonfigRec::*current) {
    // Comes first because the loaders hand this printer to the defaults when the file is not
    // usable.
    CaptureDefaultPrinter(PrintSettings().DefaultPrinter);
    ProgramState& p = Program();
    EnvFile().SetPath(EnvFilePathOf(p.PgmName.Str()));
    const bool usable = EnvFile().OpenForUpdate() && EnvFile().Size() == EnvFileSize;
    if (usable) ReadKonfigSettings(p.Konfig);
    // Without a usable file this is whatever Konfig already held, so the range check below matters
    // then too: 0 or a number above SettingCount gives 1.
    const uint8_t now = p.Konfig.*current;
    if (n == 0) n = now >= 1 && now <= SettingCount ? now : 1;
    return usable;
}

}  // namespace

CommandPrinting::CommandPrinting(const std::string& pdf) {
    // Names left from an earlier print would make PrintExitStatus return 1 for this one.
    ClearUnreadablePictures();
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
        // True means the option was recognised, not that it was accepted; the caller has to look
        // at error as well.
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
        // A refused number leaves 0, which also stands for the current setting, so error alone
        // tells the two apart.
        o.Setting = n ? int(*n) : 0;
    } else {
        const std::optional<long> n = WholeNumber(v, 1, maxCopies);
        if (!n) error = "--copies takes 1 to " + std::to_string(maxCopies);
        o.Copies = n ? int(*n) : 0;
    }
    return true;
}

int PrintExitStatus(CommandPrinting& printing, bool printed, const char* whenNothing) {
    // Finish is skipped when nothing was printed, so a failed print does not go on to write its
    // PDF file.
    const bool written = printed && printing.Finish();
    const std::vector<std::string>& unread = UnreadablePictures();
    const bool ok = written && unread.empty();
    if (!MyMsg().Empty())
        std::fprintf(ok ? stdout : stderr, "%s\n", TerminalField(MyMsg().View()).c_str());
    for (const std::string& name : unread)
        std::fprintf(stderr, "banvima print: cannot read the picture %s; the print is incomplete\n",
                     TerminalField(name).c_str());
    if (!printed && whenNothing) std::fprintf(stderr, "banvima print: %s\n", whenNothing);
    return ok ? 0 : 1;
}

void LoadReportSetting(int n) {
    PrintSettingsState& ps = PrintSettings();
    EnvFileCloser closer;
    // The call takes n by reference, so a 0 has become a real setting number before either branch
    // uses it.
    if (OpenEnvFileFor(n, &KonfigRec::ReportSetNo))
        EnvFile().ReadReportSetting(n, ps.Report);
    else
        FillReportSettingDefaults(n, ps.DefaultPrinter, ps.Report);
}

void LoadLabelSetting(int n) {
    PrintSettingsState& ps = PrintSettings();
    EnvFileCloser closer;
    if (OpenEnvFileFor(n, &KonfigRec::LabelSetNo))
        EnvFile().ReadLabelSetting(n, ps.Label);
    else
        FillLabelSettingDefaults(n, ps.DefaultPrinter, ps.Label);
}

}  // namespace bv::cli
