/*
 * Fetches the table's files through libcurl into temporary files and moves them into place
 * fileblock by fileblock. DownloadAndInstall drives it: it closes the registers, asks before
 * records are lost, runs DownloadFiles and opens the registers again. DownloadFiles collects
 * StagedFile objects until a fileblock ends, then installs or drops them together. A StagedFile
 * owns its temporary file, so dropping the object is what cleans up. Failures travel upward as
 * text in why and end as lines in the result.
 */
#include "app/download.h"

#include <curl/curl.h>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/coursedata_glue.h"
#include "app/folders.h"
#include "app/programinit.h"
#include "foundation/codepage.h"
#include "foundation/counter.h"
#include "foundation/msgbox.h"
#include "foundation/mymsg.h"
#include "isam/fileformat.h"
#include "isam/posixfile.h"

namespace {

// DownloadFiles compares neighbouring rows to find where a fileblock ends, so rows of one block
// set apart would be installed as separate groups. RUTBESKR has no .DIA row, which makes
// HasDialogFile false for it and leads to the removal of an old one.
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

// "/x/a.dat" gives "/x", "a.dat" gives "." and "/a.dat" gives "/", which the plain cut would turn
// into an empty string.
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ErrnoText(int err) {
    return std::strerror(err);
}

// Makes a renamed file durable.
void SyncFolder(const std::string& folder) {
    // A rename changes the directory, so it is the directory that has to be synced. Failure is
    // ignored, as the new file is already in place.
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool CurlReady() {
    // The static runs the global start of libcurl once, on first use, and a failure is remembered
    // as well.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// The state OnData shares with Transfer. Since libcurl only learns that a write fell short, TooBig
// and Error keep the actual cause.
struct Sink {
    int Fd = -1;
    int64_t Written = 0;
    int64_t Max = 0;
    int Error = 0;
    bool TooBig = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    Sink& s = *static_cast<Sink*>(user);
    const size_t len = size * count;
    // The block is counted before it is written, so the file never grows beyond Max. With Max 1000
    // and 900 written, a block of 200 is refused whole. This also bounds a response that announces
    // no length.
    if (s.Written + int64_t(len) > s.Max) {
        s.TooBig = true;
        return 0;  // a short count ends the transfer
    }
    size_t done = 0;
    while (done < len) {
        // write may take fewer bytes than asked, or be interrupted by a signal before taking any;
        // both continue from done.
        ssize_t w = write(s.Fd, data + done, len - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            s.Error = errno;
            return 0;
        }
        done += size_t(w);
    }
    s.Written += int64_t(len);
    return len;
}

bool IsHttps(const std::string& address) {
    return strncasecmp(address.c_str(), "https://", 8) == 0;
}

// Runs the transfer of address into fd; false with why.
bool Transfer(const std::string& address, int fd, const TransferLimits& limits, std::string& why) {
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
    sink.Fd = fd;
    sink.Max = limits.MaxBytes;
    // Zeroed so that an empty first character later shows that libcurl left no text of its own.
    // The buffer and sink must outlive the handle.
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https,http,file");
    // A redirect never leads to a local file, nor from https down to http.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(address) ? "https" : "https,http");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, limits.MaxRedirects);
    // Makes an HTTP status of 400 or more a failure; otherwise the server's error page would be
    // stored as the file.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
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
    // The sink is asked first, because a stop by OnData reaches rc merely as a general write
    // error.
    if (sink.TooBig || rc == CURLE_FILESIZE_EXCEEDED)
        why = "larger than " + std::to_string(limits.MaxBytes) + " bytes";
    else if (sink.Error)
        why = "cannot write: " + ErrnoText(sink.Error);
    else
        why = error[0] ? error : curl_easy_strerror(rc);
    return false;
}

// Removes the file name of folder and every other spelling of it.
void RemoveAnyCase(const std::string& folder, const std::string& name) {
    DIR* d = opendir(folder.c_str());
    if (!d) return;
    // Names are gathered first and removed after closedir, so the directory does not change while
    // it is being read.
    std::vector<std::string> found;
    while (dirent* e = readdir(d))
        if (strcasecmp(e->d_name, name.c_str()) == 0) found.emplace_back(e->d_name);
    closedir(d);
    for (const std::string& f : found) unlink((folder + "/" + f).c_str());
}

bool HasDialogFile(const std::string& block) {
    for (const DownloadFile& f : Table)
        if (f.Block && block == f.Block && NameOf(f.Target) == block + ".DIA") return true;
    return false;
}

// Whether the data file dat holds records, read from its header without the
// engine, which could replay a journal and so change the file. A file that
// cannot be read, and one whose dialog file dia holds an unfinished change
// (a clean journal is one byte), count as holding records.
bool HoldsRecords(const std::string& dat, const std::string& dia) {
    struct stat st {};
    // Only a file that surely does not exist counts as empty. Other stat errors fall through to
    // open, whose failure answers true.
    if (stat(dat.c_str(), &st) != 0 && errno == ENOENT) return false;
    if (stat(dia.c_str(), &st) == 0 && st.st_size > 1) return true;
    int fd = open(dat.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    DataFileHeader h{};
    const ssize_t n = pread(fd, &h, sizeof h, 0);
    close(fd);
    if (n != ssize_t(sizeof h)) return true;
    // RecCount includes the free records: 120 with 120 free is empty, 120 with 20 free leaves 100
    // to lose.
    return h.RecCount - h.FreeCount != 0;
}

// A null Block matches nothing, not even another null, so each text file forms a group of its own
// and is installed independently.
bool SameBlock(const DownloadFile& a, const DownloadFile& b) {
    return a.Block && b.Block && std::strcmp(a.Block, b.Block) == 0;
}

}  // namespace

const std::array<DownloadFile, DownloadFileCount>& DownloadTable() {
    return Table;
}

// exchange leaves the source's temp_ empty, which a plain string move does not promise. Otherwise
// both objects could try to remove the same file.
StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::exchange(other.temp_, {})) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        // The file this object still holds must be removed before its name is overwritten, or it
        // would stay on disk.
        Discard();
        target_ = std::move(other.target_);
        temp_ = std::exchange(other.temp_, {});
    }
    return *this;
}

StagedFile::~StagedFile() {
    Discard();
}

void StagedFile::Discard() {
    // A non-empty temp_ is the mark of ownership, so a second call does nothing.
    if (!temp_.empty()) unlink(temp_.c_str());
    temp_.clear();
}

bool StagedFile::Fetch(const std::string& address, const std::string& target, std::string& why,
                       const TransferLimits& limits) {
    Discard();
    target_ = target;
    const std::string folder = FolderOf(target);
    // Beside the target, so that the rename stays within one file system.
    int fd = -1;
    std::string temp;
    // O_EXCL refuses an existing name, and the next number is tried: ".RUTB24.DAT.4711.0.part",
    // then ".RUTB24.DAT.4711.1.part" for process 4711. An error other than EEXIST would recur with
    // every number and ends the loop.
    for (int n = 0; n < 100 && fd < 0; ++n) {
        temp = folder + "/." + NameOf(target) + "." + std::to_string(getpid()) + "." +
               std::to_string(n) + ".part";
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        why = "cannot write into " + folder + ": " + ErrnoText(errno);
        return false;
    }
    // From here on the object owns the file, and Discard can remove it on any failure.
    temp_ = temp;
    bool ok = Transfer(address, fd, limits, why);
    // The contents must reach the disk before Install renames the file; after a crash the target
    // name could otherwise lead to incomplete data.
    if (ok && fsync(fd) != 0) {
        why = "cannot write " + temp + ": " + ErrnoText(errno);
        ok = false;
    }
    // The descriptor is closed in every case, but a close error is reported only when no earlier
    // one has set why.
    if (close(fd) != 0 && ok) {
        why = "cannot write " + temp + ": " + ErrnoText(errno);
        ok = false;
    }
    if (!ok) Discard();
    return ok;
}

// Needs a successful Fetch before it and works once per fetch. The rename swaps the file in one
// step, so the target name leads to either the old or the new file. A failed rename also gives up
// the temporary file.
bool StagedFile::Install(std::string& why) {
    if (temp_.empty()) {
        why = "nothing fetched";
        return false;
    }
    if (rename(temp_.c_str(), target_.c_str()) != 0) {
        why = "cannot replace " + target_ + ": " + ErrnoText(errno);
        Discard();
        return false;
    }
    temp_.clear();
    SyncFolder(FolderOf(target_));
    return true;
}

bool Download(const std::string& address, const std::string& path, std::string& why,
              const TransferLimits& limits) {
    StagedFile f;
    return f.Fetch(address, path, why, limits) && f.Install(why);
}

std::string DownloadAddress(const std::string& base, const DownloadFile& f) {
    return base + f.Source;
}

std::string DownloadTargetPath(const std::string& dataDir, const DownloadFile& f) {
    // For the root the prefix is empty, so the result is "/RUTB24.DAT" and not "//RUTB24.DAT".
    return (dataDir == "/" ? std::string() : dataDir) + f.Target;
}

DownloadResult DownloadFiles(const std::string& base, const std::string& dataDir,
                             const TransferLimits& limits) {
    DownloadResult result;
    std::vector<StagedFile> block;  // the fetched files of the current fileblock
    // Turns false at the first failed transfer of a group. The remaining files are still fetched,
    // so that each failure gets its own line.
    bool blockWhole = true;
    for (size_t i = 0; i < Table.size(); ++i) {
        const DownloadFile& f = Table[i];
        const std::string address = DownloadAddress(base, f);
        const std::string local = DownloadTargetPath(dataDir, f);
        SetCounterLine(2, Utf8ToCp1252(address) + " --> " + local);

        StagedFile staged;
        std::string why;
        if (staged.Fetch(address, NativePathOf(local).Bytes(), why, limits)) {
            ++result.Fetched;
            block.push_back(std::move(staged));
        } else {
            result.Failures.push_back(address + ": " + why);
            blockWhole = false;
        }
        const bool blockEnds = i + 1 == Table.size() || !SameBlock(f, Table[i + 1]);
        if (!blockEnds) continue;

        // A group of which nothing arrived needs no extra line, as its failures are already
        // listed. If two of three files came, the line is added and clear() destroys the staged
        // files, which removes their temporary files.
        if (f.Block && !blockWhole && !block.empty()) {
            result.Failures.push_back(std::string(f.Block) +
                                      ": not every file arrived; the old files are kept");
            block.clear();
        }
        for (StagedFile& s : block) {
            if (s.Install(why))
                ++result.Installed;
            else
                result.Failures.push_back(s.Target() + ": " + why);
        }
        // Comes after the installs and only for a complete fileblock; when the old files are kept,
        // their journal must stay too.
        if (f.Block && blockWhole && !HasDialogFile(f.Block))
            RemoveAnyCase(FolderOf(NativePathOf(local).Bytes()), std::string(f.Block) + ".DIA");
        block.clear();
        blockWhole = true;
    }
    return result;
}

std::string DownloadStatusText(bool ok) {
    return ok ? "lyckad nedladdning av filer"_cp
              : "någonting gick fel, var vänlig prova den manuella metoden"_cp;
}

std::vector<std::string> RegistersWithRecords(const std::string& dataDir) {
    std::vector<std::string> found;
    for (const DownloadFile& f : Table) {
        const NativePath dat = NativePathOf(DownloadTargetPath(dataDir, f));
        // Only the .DAT row passes, so each fileblock is examined once.
        if (!f.Block || dat.LastName() != std::string(f.Block) + ".DAT") continue;
        // The last three characters are swapped, "RUTB24.DAT" to "RUTB24.DIA". This covers
        // RUTBESKR as well, whose dialog file is not in the table.
        const NativePath dia =
            NativePath::FromSystem(dat.Bytes().substr(0, dat.Bytes().size() - 3) + "DIA");
        if (HoldsRecords(ResolveFileCase(dat).Bytes(), ResolveFileCase(dia).Bytes()))
            found.emplace_back(f.Block);
    }
    return found;
}

bool AskReplaceRegisters() {
    MyMsg() = Cp(ReplaceRegistersQuestion);
    return ShowMyMsg(ReplaceQuestionBox);
}

DownloadResult DownloadAndInstall(void* owner, const std::string& base, DownloadWindow& window,
                                  ReplaceRule rule, const TransferLimits& limits) {
    // The registers are closed before their files are examined or replaced. Both ways out open
    // them again before the menu states are set.
    CloseCourseData();
    window.Refresh();
    // The question is reached only under AskFirst and when some register holds records; an empty
    // data directory is filled without asking.
    if (rule == ReplaceRule::AskFirst && !RegistersWithRecords(DataDirText()).empty() &&
        !AskReplaceRegisters()) {
        DownloadResult kept;
        kept.Declined = true;
        window.ShowStatus(MyMsgStrng(Cp(DownloadDeclinedText)));
        OpenCourseData();
        window.SetMenuStates();
        return kept;
    }
    OpenCounter(owner, 3, "kopierar");
    DownloadResult result = DownloadFiles(base, DataDirText(), limits);
    window.ShowStatus(MyMsgStrng(DownloadStatusText(result.Ok())));
    CloseCounter();
    OpenCourseData();
    window.SetMenuStates();
    return result;
}
