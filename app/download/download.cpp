#include "app/download/download.h"

#include <curl/curl.h>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/apptexts.h"
#include "app/download/shownaddress.h"
#include "app/program/coursedata_glue.h"
#include "app/program/programinit.h"
#include "app/settings/datafolder.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/counter.h"
#include "foundation/msgbox.h"
#include "foundation/mymsg.h"
#include "foundation/privatefolder.h"
#include "foundation/replacingfile.h"
#include "isam/fileformat.h"
#include "isam/posixfile.h"
#include "isam/replacement.h"
#include "registers/storagefailure.h"

namespace bv::app {

namespace {

const std::array<DownloadFile, DownloadFileCount> Table = {{
    {"/dizizo/text/rutb24.txt", "/../text/rutb24.txt", nullptr},
    {"/dizizo/text/ZIKbanor_2016.txt", "/../text/ZIKbanor_2016.txt", nullptr},
    {"/dizizo/data/KONTR99.DAT", "/KONTR99.DAT", "KONTR99"},
    {"/dizizo/data/KONTR99.DIA", "/KONTR99.DIA", "KONTR99"},
    {"/dizizo/data/KONTR99.IX", "/KONTR99.IX", "KONTR99"},
    {"/dizizo/data/RUTB24.DAT", "/RUTB24.DAT", "RUTB24"},
    {"/dizizo/data/RUTB24.DIA", "/RUTB24.DIA", "RUTB24"},
    {"/dizizo/data/RUTB24.IX", "/RUTB24.IX", "RUTB24"},
    {"/dizizo/data/TRACK99.DAT", "/TRACK99.DAT", "TRACK99"},
    {"/dizizo/data/TRACK99.DIA", "/TRACK99.DIA", "TRACK99"},
    {"/dizizo/data/TRACK99.IX", "/TRACK99.IX", "TRACK99"},
    {"/dizizo/data/RUTBESKR.DAT", "/RUTBESKR.DAT", "RUTBESKR"},
    {"/dizizo/data/RUTBESKR.IX", "/RUTBESKR.IX", "RUTBESKR"},
}};

std::string ErrnoText(int err) {
    return std::strerror(err);
}

// The transfer library, started once for each core that downloads and
// stopped with it.
struct CurlLibrary {
    CurlLibrary() : Ready(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
    ~CurlLibrary() {
        if (Ready) curl_global_cleanup();
    }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    bool Ready;
};

bool CurlReady() {
    return CurrentCore().Part<CurlLibrary>(CoreSlot::Download).Ready;
}

struct Sink {
    ReplacingFile* File = nullptr;
    int64_t Written = 0;
    int64_t Max = 0;
    bool TooBig = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    Sink& s = *static_cast<Sink*>(user);
    const size_t len = size * count;
    if (s.Written + int64_t(len) > s.Max) {
        s.TooBig = true;
        return 0;  // a short count ends the transfer
    }
    if (!s.File->Write(data, len)) return 0;
    s.Written += int64_t(len);
    return len;
}

bool IsHttps(const std::string& address) {
    return strncasecmp(address.c_str(), "https://", 8) == 0;
}

// Runs the transfer of address into file; false with why.
bool Transfer(const std::string& address, ReplacingFile& file, const TransferLimits& limits,
              std::string& why) {
    if (!CurlReady()) {
        why = "the transfer library cannot start";
        return false;
    }
    CURL* h = curl_easy_init();
    if (!h) {
        why = "the transfer library cannot start";
        return false;
    }
    Sink sink;
    sink.File = &file;
    sink.Max = limits.MaxBytes;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https,http,file");
    // A redirect never leads to a local file, nor from https down to http.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(address) ? "https" : "https,http");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, limits.MaxRedirects);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.ConnectSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, limits.TotalSeconds);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limits.StallSeconds);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.MaxBytes));
    curl_easy_setopt(h, CURLOPT_USERAGENT, "banvimaw32");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    CURLcode rc = curl_easy_perform(h);
    curl_easy_cleanup(h);
    if (rc == CURLE_OK) return true;
    if (sink.TooBig || rc == CURLE_FILESIZE_EXCEEDED)
        why = "larger than " + std::to_string(limits.MaxBytes) + " bytes";
    else if (file.Error())
        why = "cannot write: " + ErrnoText(file.Error());
    else
        why = error[0] ? error : curl_easy_strerror(rc);
    return false;
}

// Whether the data file dat holds records, read from its header without the
// engine, which could replay a journal and so change the file. A file that
// cannot be read, and one whose dialog file dia holds an unfinished change
// (a clean journal is one byte), count as holding records.
bool HoldsRecords(const std::string& dat, const std::string& dia) {
    struct stat st {};
    if (stat(dat.c_str(), &st) != 0 && errno == ENOENT) return false;
    if (stat(dia.c_str(), &st) == 0 && st.st_size > 1) return true;
    int fd = open(dat.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    DataFileHeader h{};
    const ssize_t n = pread(fd, &h, sizeof h, 0);
    close(fd);
    if (n != ssize_t(sizeof h)) return true;
    return h.RecCount - h.FreeCount != 0;
}

bool SameBlock(const DownloadFile& a, const DownloadFile& b) {
    return a.Block && b.Block && std::strcmp(a.Block, b.Block) == 0;
}

// Fetches address into file, created beside its target; false with why.
// Nothing of a failed transfer stays.
bool Fetch(const std::string& address, ReplacingFile& file, const TransferLimits& limits,
           std::string& why) {
    if (!file.Create()) {
        why =
            "cannot write into " + file.Target().Folder().Bytes() + ": " + ErrnoText(file.Error());
        return false;
    }
    if (Transfer(address, file, limits, why)) return true;
    file.Abandon();
    return false;
}

bool Commit(ReplacingFile& file, std::string& why) {
    if (file.Commit()) return true;
    why = "cannot write " + file.Target().Bytes() + ": " + ErrnoText(file.Error());
    return false;
}

std::string BlockName(const std::string& dataDir, const DownloadFile& f) {
    return (dataDir == "/" ? std::string() : dataDir) + "/" + f.Block;
}

std::string ExtensionOf(const char* target) {
    return std::strrchr(target, '.') + 1;
}

// The register side of a run: the locks held, the staging folder, and the
// fileblocks of the table.
class RegisterReplacements {
public:
    explicit RegisterReplacements(const std::string& dataDir) : dataDir_(dataDir) {
        for (const DownloadFile& f : Table)
            if (f.Block && (blocks_.empty() || blocks_.back().first != f.Block))
                blocks_.emplace_back(f.Block,
                                     std::make_unique<FileBlockReplacement>(BlockName(dataDir, f)));
    }
    ~RegisterReplacements() { ClearStaging(true); }

    // Steps 1 and 2; false with refusal (1252).
    bool Begin(std::string& refusal) {
        if (!folder_.Take(dataDir_, true)) {
            refusal = StorageFailureText(dataDir_);
            return false;
        }
        for (auto& [name, block] : blocks_)
            if (!block->Hold()) {
                refusal = StorageFailureText(name);
                return false;
            }
        // A killed run's replacement is made before its staged files go.
        for (auto& [name, block] : blocks_)
            if (!block->FinishLeftover()) {
                refusal = StorageFailureText(name);
                return false;
            }
        std::string why;
        if (!MakePrivateFolder(Staging(), why)) {
            refusal = why;
            return false;
        }
        staging_ = true;
        ClearStaging(false);
        return true;
    }

    // Step 4 for the fileblock named block, whose files of exts are staged.
    bool Replace(const char* block, const std::vector<std::string>& exts, std::string& why) {
        for (auto& [name, r] : blocks_)
            if (name == block) {
                if (r->Replace(exts)) return true;
                why = StorageFailureText(r->Names().Dat);
                return false;
            }
        return false;
    }

    NativePath Staging() const { return NativePathOf(ReplacementFolder(dataDir_)); }

private:
    // Empties the staging folder, which only this run uses while it holds the
    // data directory's lock; removes it too when gone.
    void ClearStaging(bool gone) {
        if (!staging_) return;
        const NativePath folder = Staging();
        if (DIR* d = opendir(folder.c_str())) {
            std::vector<std::string> names;
            while (dirent* e = readdir(d))
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                    names.emplace_back(e->d_name);
            closedir(d);
            for (const std::string& n : names) unlink(folder.Child(n).c_str());
        }
        if (gone) rmdir(folder.c_str());
    }

    std::string dataDir_;
    FileBlockFolderLock folder_;
    std::vector<std::pair<std::string, std::unique_ptr<FileBlockReplacement>>> blocks_;
    bool staging_ = false;
};

// One file of the table as the run fetches it.
struct Fetched {
    std::string Line;  // "address --> local path", as shown
    std::string Ext;
};

}  // namespace

const std::array<DownloadFile, DownloadFileCount>& DownloadTable() {
    return Table;
}

bool Download(const std::string& address, const std::string& path, std::string& why,
              const TransferLimits& limits) {
    ReplacingFile file(NativePath::FromSystem(path));
    return Fetch(address, file, limits, why) && Commit(file, why);
}

std::string DownloadAddress(const std::string& base, const DownloadFile& f) {
    return base + f.Source;
}

std::string DownloadTargetPath(const std::string& dataDir, const DownloadFile& f) {
    return (dataDir == "/" ? std::string() : dataDir) + f.Target;
}

DownloadResult DownloadFiles(const std::string& base, const std::string& dataDir,
                             const TransferLimits& limits) {
    DownloadResult result;
    RegisterReplacements registers(dataDir);
    if (!registers.Begin(result.Refusal)) return result;
    std::vector<Fetched> block;  // the staged files of the current fileblock
    bool blockWhole = true;
    for (size_t i = 0; i < Table.size(); ++i) {
        const DownloadFile& f = Table[i];
        const std::string address = DownloadAddress(base, f);
        const std::string local = DownloadTargetPath(dataDir, f);
        const std::string line = Utf8ToCp1252(ShownAddress(address)) + " --> " + local;
        SetCounterLine(2, line);

        // A register file is staged; a text file goes straight beside its target,
        // into the text folder beside the data folder, made when missing as at
        // the program's first start (a data folder of one's own has none).
        if (!f.Block) MakeFolder(NativePathOf(local).Folder());
        ReplacingFile file(NativePathOf(f.Block ? StagedFileOf(local) : local));
        std::string why;
        if (Fetch(address, file, limits, why) && Commit(file, why)) {
            ++result.Fetched;
            if (f.Block) {
                block.push_back({line, ExtensionOf(f.Target)});
            } else {
                ++result.Installed;
                result.Arrived.push_back(line);
            }
        } else {
            result.Failures.push_back(ShownAddress(address) + ": " + WithoutPassword(why, address));
            blockWhole = blockWhole && !f.Block;
        }
        const bool blockEnds = i + 1 == Table.size() || !SameBlock(f, Table[i + 1]);
        if (!f.Block || !blockEnds) continue;

        std::vector<std::string> exts;
        for (const Fetched& s : block) exts.push_back(s.Ext);
        if (!blockWhole) {
            result.Failures.push_back(std::string(f.Block) +
                                      ": not every file arrived; the old files are kept");
        } else if (registers.Replace(f.Block, exts, why)) {
            result.Installed += int(block.size());
            for (const Fetched& s : block) result.Arrived.push_back(s.Line);
        } else {
            result.Failures.push_back(Cp1252ToUtf8(why));
        }
        block.clear();
        blockWhole = true;
    }
    return result;
}

std::string DownloadStatusText(bool ok) {
    return ForWindow(Tx(ok ? AppText::DownloadDone : AppText::DownloadFailed));
}

std::vector<std::string> RegistersWithRecords(const std::string& dataDir) {
    std::vector<std::string> found;
    for (const DownloadFile& f : Table) {
        const NativePath dat = NativePathOf(DownloadTargetPath(dataDir, f));
        if (!f.Block || dat.LastName() != std::string(f.Block) + ".DAT") continue;
        const NativePath dia =
            NativePath::FromSystem(dat.Bytes().substr(0, dat.Bytes().size() - 3) + "DIA");
        if (HoldsRecords(ResolveFileCase(dat).Bytes(), ResolveFileCase(dia).Bytes()))
            found.emplace_back(f.Block);
    }
    return found;
}

bool AskReplaceRegisters() {
    MyMsg() = ForWindow(Tx(AppText::ReplaceRegisters));
    return ShowMyMsg(ReplaceQuestionBox);
}

DownloadResult DownloadAndInstall(void* owner, const std::string& base, DownloadWindow& window,
                                  ReplaceRule rule, const TransferLimits& limits) {
    CloseCourseData();
    window.Refresh();
    if (rule == ReplaceRule::AskFirst && !RegistersWithRecords(DataDirText()).empty() &&
        !AskReplaceRegisters()) {
        DownloadResult kept;
        kept.Declined = true;
        window.ShowStatus(MyMsgStrng(ForWindow(Tx(AppText::DownloadDeclined))));
        OpenCourseData();
        window.SetMenuStates();
        return kept;
    }
    OpenCounter(owner, 3, "kopierar");
    DownloadResult result = DownloadFiles(base, DataDirText(), limits);
    window.ShowStatus(
        MyMsgStrng(result.Refusal.empty() ? DownloadStatusText(result.Ok()) : result.Refusal));
    CloseCounter();
    OpenCourseData();
    window.SetMenuStates();
    return result;
}

}  // namespace bv::app
