#pragma once
// Download and install of the reference data: thirteen files fetched one after
// the other from the download base (app/download/refdata.h) into the data directory and
// the "text" folder beside it, while the registers are closed.
//
// Files are data: they are stored, never run, and their names come from the
// table below, never from the server. A text file is written under a
// temporary name beside its target and renamed over the old one only when it
// is complete. The register files take the locks every writer takes and
// replace each fileblock whole (isam/replacement.h tells how):
//
//   1. the data directory is locked against openings of its fileblocks, and
//      the files of every fileblock of the table that are there are locked
//      as a writer locks them; a file another program holds refuses the run
//      before anything is fetched, naming the file as an import does;
//   2. a replacement an earlier, killed run left is finished, and what else
//      that run left in the staging folder is cleared;
//   3. every register file is fetched whole into the private staging folder
//      (.banvima-replace in the data directory, mode 0700);
//   4. a fileblock all of whose files arrived is replaced whole under its
//      locks (the intent marker makes that one step that the next opening or
//      download finishes after a kill); one of which a file is missing keeps
//      its old files. A fileblock fetched without its dialog file loses the
//      old dialog file, whose journal belongs to the old files;
//   5. the staging folder goes and the locks are let go.
//
// Passwords in addresses are never shown (app/download/shownaddress.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/layer.h"
#include "foundation/shortstr.h"

namespace bv::app {

struct DownloadFile {
    const char* Source;  // appended to the download base
    const char* Target;  // appended to the data directory
    const char* Block;   // the fileblock the file belongs to; nullptr for a text file
};

inline constexpr int DownloadFileCount = 13;
// The files in the order they are fetched; a fileblock's files stand together.
const std::array<DownloadFile, DownloadFileCount>& DownloadTable();

// The bounds of one transfer. Certificate checks of https are always on.
struct TransferLimits {
    int64_t MaxBytes = int64_t(64) << 20;
    long MaxRedirects = 5;
    long ConnectSeconds = 30;
    long StallSeconds = 60;  // under one byte a second for this long ends it
    long TotalSeconds = 900;
};

// The plain transfer: fetches address into the file-system name path,
// replacing it only when the whole resource arrived.
bool Download(const std::string& address, const std::string& path, std::string& why,
              const TransferLimits& limits = {});

struct DownloadResult {
    bool Declined = false;  // the user kept the registers: nothing was fetched
    // Why nothing was fetched (1252): a register another program holds, the
    // data directory in use, a staging folder that is not private.
    std::string Refusal;
    int Fetched = 0;    // transfers that succeeded
    int Installed = 0;  // files put in place
    // "address --> local path" (1252, the password masked) of each file put
    // in place, in the order of the table.
    std::vector<std::string> Arrived;
    // One line per failure: the address, then why (UTF-8).
    std::vector<std::string> Failures;
    bool Ok() const { return Installed == DownloadFileCount && Failures.empty(); }
};

// The address and the local path (1252) of a file of the table.
std::string DownloadAddress(const std::string& base, const DownloadFile& f);
std::string DownloadTargetPath(const std::string& dataDir, const DownloadFile& f);

// Every file of the table into dataDir (1252), naming each in the first line
// of the open progress window before its transfer. A failure does not stop
// the run; a refusal (Refusal) stops it before the first transfer.
DownloadResult DownloadFiles(const std::string& base, const std::string& dataDir,
                             const TransferLimits& limits = {});

// "lyckad nedladdning av filer" or "någonting gick fel, var vänlig prova den
// manuella metoden" (1252).
std::string DownloadStatusText(bool ok);

// Registers of the data directory that hold records are replaced only after
// a yes to this question (a Yes/No box); a no leaves every file as it was.
inline constexpr int ReplaceQuestionBox = 101;
inline constexpr const char* ReplaceRegistersQuestion =  // UTF-8, through Cp()
    "Databibliotekets register ersätts av referensdata, och de poster som finns i dem nu går "
    "förlorade. Fortsätta?";
inline constexpr const char* DownloadDeclinedText =  // UTF-8, through Cp()
    "Ingen nedladdning: databibliotekets register är oförändrade";

// The fileblocks of the table (their names, "KONTR99" ...) that the download
// would replace in dataDir (1252) and that hold records: a data file that
// counts records in use, that cannot be read as empty, or whose dialog file
// holds a change not yet finished.
std::vector<std::string> RegistersWithRecords(const std::string& dataDir);
// Asks ReplaceRegistersQuestion; true on yes.
bool AskReplaceRegisters();

enum class ReplaceRule { AskFirst, Replace };

// The main window as the command sees it.
class DownloadWindow {
public:
    virtual ~DownloadWindow() = default;
    // Shows the status message left by the close of the registers.
    virtual void Refresh() = 0;
    // Shows txt in the message line at once.
    virtual void ShowStatus(const MyMsgStrng& txt) = 0;
    // Enables the commands the registers now open allow, then refreshes.
    virtual void SetMenuStates() = 0;
};

// The command: the registers closed; when they hold records and the rule
// says so, the question, after whose no DownloadDeclinedText is shown and the
// registers are opened again; else the progress window "kopierar" opened,
// every file fetched into the current data directory, the outcome shown (a
// refusal by its own words), the progress window closed, the registers of the
// data directory opened.
DownloadResult DownloadAndInstall(void* owner, const std::string& base, DownloadWindow& window,
                                  ReplaceRule rule = ReplaceRule::AskFirst,
                                  const TransferLimits& limits = {});

}  // namespace bv::app
