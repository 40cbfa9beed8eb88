#include "import/xml/xmlimport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>

#include "foundation/codepage.h"
#include "foundation/counter.h"
#include "foundation/filltext.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/nativepath.h"
#include "foundation/numtext.h"
#include "foundation/regularfile.h"
#include "foundation/stopwatch.h"
#include "foundation/syserror.h"
#include "import/importproblem.h"
#include "import/importtexts.h"
#include "import/text/importrecords.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"

namespace bv::import {

namespace {

// The progress window's last line, as for text files.
constexpr int CounterLastLine = 4;
constexpr int MegaShift = 20;
// A file of this size is far beyond any real event; a larger file is refused
// rather than read into memory.
constexpr uint64_t XmlFileLimit = uint64_t(64) << MegaShift;

// A file read whole, or why it was not.
struct WholeFile {
    std::string Bytes;
    int Errno = 0;          // of a failed open or read
    uint64_t TooLarge = 0;  // the size of a file over XmlFileLimit
};

// The bytes of the file at native, up to XmlFileLimit; false when it could not
// be read or is larger.
bool ReadWhole(const NativePath& native, WholeFile& w) {
    std::FILE* f = OpenRegularStream(native, w.Errno);
    if (!f) return false;
    struct stat st {};
    if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) > XmlFileLimit)
        w.TooLarge = uint64_t(st.st_size);
    char buf[65536];
    size_t n = 0;
    while (!w.TooLarge && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // A file that grows while it is read is refused by what it came to.
        if (w.Bytes.size() + n > XmlFileLimit) w.TooLarge = w.Bytes.size() + n;
        w.Bytes.append(buf, n);
    }
    if (!w.TooLarge && std::ferror(f)) w.Errno = errno ? errno : EIO;
    std::fclose(f);
    return w.Errno == 0 && w.TooLarge == 0;
}

// Megabytes of size, any part counted whole.
uint64_t MegabytesOf(uint64_t size) {
    return (size + (uint64_t(1) << MegaShift) - 1) >> MegaShift;
}

Wording TooLargeText(uint64_t size) {
    return Tx(ImportText::TooLarge) + std::to_string(MegabytesOf(size)) + " MB (" +
           std::to_string(size) + Tx(ImportText::TooLargeLimit) +
           std::to_string(XmlFileLimit >> MegaShift) + " MB (" + std::to_string(XmlFileLimit) +
           Tx(ImportText::TooLargeBytes);
}

// The file that could not be read: on the status line and in the log.
void ReportUnread(ImportContext& ctx, ImportFileResult& result, const std::string& path,
                  const NativePath& native, int err) {
    const ImportProblem p = ProblemOfErrno(err);
    const Wording why = ImportProblemWording(p, SysErrorFromErrno(err, native));
    result.Problem = "\"" + path + "\" " + why.ForWindow();
    ctx.NoteFileProblem(Tx(ImportText::CannotOpen) + why);
    ctx.Status(Tx(ImportText::CannotOpenStatus) + result.Problem);
    ctx.Print("     " + Tx(ImportText::CannotOpen) + why);
    ctx.Print("");
}

enum class XmlUnits { Utf8, Utf16Le, Utf16Be };

// The code units of bytes by its byte order mark; without one, UTF-8.
XmlUnits UnitsOf(std::string_view b) {
    if (b.substr(0, 2) == "\xFF\xFE") return XmlUnits::Utf16Le;
    if (b.substr(0, 2) == "\xFE\xFF") return XmlUnits::Utf16Be;
    return XmlUnits::Utf8;
}

// The ASCII characters that bytes begin with, after any byte order mark:
// enough to tell the start of an XML document in any of its encodings.
std::string AsciiHead(std::string_view b) {
    const XmlUnits units = UnitsOf(b);
    if (units == XmlUnits::Utf8) {
        if (b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
        return std::string(b);
    }
    std::string head;
    for (size_t i = 2; i + 1 < b.size(); i += 2) {
        const char lo = units == XmlUnits::Utf16Le ? b[i] : b[i + 1];
        const char hi = units == XmlUnits::Utf16Le ? b[i + 1] : b[i];
        if (hi != 0 || uint8_t(lo) >= 0x80) break;
        head += lo;
    }
    return head;
}

bool LooksLikeXml(std::string_view bytes) {
    const std::string head = AsciiHead(bytes);
    std::string_view b = head;
    const size_t a = b.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return false;
    b.remove_prefix(a);
    if (b.substr(0, 5) == "<?xml") return true;
    return b.size() > 1 && b[0] == '<' && (std::isalpha(uint8_t(b[1])) || b[1] == '!');
}

}  // namespace

bool IsXmlFile(const std::string& path) {
    int err = 0;
    std::FILE* f = OpenRegularStream(NativePathOf(path), err);
    if (!f) return false;
    char buf[512];
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    return LooksLikeXml(std::string_view(buf, n));
}

int32_t XmlLinesOf(std::string_view bytes) {
    const XmlUnits units = UnitsOf(bytes);
    if (units == XmlUnits::Utf8)
        return int32_t(std::count(bytes.begin(), bytes.end(), '\n')) +
               (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
    // A line end is the unit 0x000A, not any byte 0x0A of another unit.
    const std::string_view end =
        units == XmlUnits::Utf16Le ? std::string_view("\n\0", 2) : std::string_view("\0\n", 2);
    int32_t lines = 0;
    bool open = false;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const bool isEnd = bytes.substr(i, 2) == end;
        lines += isEnd;
        open = !isEnd;
    }
    return lines + (open ? 1 : 0);
}

void RefuseXmlFile(ImportContext& ctx, ImportFileResult& result, const std::string& name,
                   const Wording& text) {
    result.Outcome = ImportOutcome::Stopped;
    result.Problem = "\"" + name + "\" " + text.ForWindow();
    ctx.Report(ReportKind::Refusal, Tx(ImportText::NoImport) + "\"" + name + "\" " + text);
}

bool ReadyForControls(ImportContext& ctx, ImportFileResult& result, const std::string& name,
                      size_t added) {
    if (!CourseRegistersOpen()) {
        ShowMyMsg(MsgNoDataSet);
        ctx.StatusFromMyMsg();
        RefuseXmlFile(ctx, result, name, MyMsg().Str());
        return false;
    }
    const int32_t used = UsedRecs(CourseData().KontrFile);
    if (used + int32_t(added) <= ImportControlLimit) return true;
    RefuseXmlFile(ctx, result, name,
                  Tx(ImportText::NewControls) + std::to_string(added) +
                      Tx(ImportText::NewControlsRoom) +
                      std::to_string(std::max(0, ImportControlLimit - used)) +
                      Tx(ImportText::NewControlsMore));
    return false;
}

ImportFileResult ImportXmlFile(void* owner, const std::string& path, ImportWatcher* watcher,
                               const XmlImportBody& body, const XmlImportQuestion& ask) {
    ImportFileResult result;
    ImportContext ctx;
    ctx.Watcher = watcher;
    ctx.File = path;
    ctx.Problems = &result.Problems;
    ctx.Print(FillText('=', 28));
    ctx.Print(Tx(ImportText::Importing) + path + "\"");
    const NativePath native = NativePathOf(path);
    WholeFile file;
    if (!ReadWhole(native, file)) {
        if (file.TooLarge) {
            RefuseXmlFile(ctx, result, path, TooLargeText(file.TooLarge));
            ctx.Print("");
        } else {
            ReportUnread(ctx, result, path, native, file.Errno);
        }
        return result;
    }
    const std::string& bytes = file.Bytes;
    if (ask && !ask(bytes)) {
        result.Outcome = ImportOutcome::Cancelled;
        ctx.Print(Tx(ImportText::Cancelled));
        ctx.Print("");
        return result;
    }
    StartClock();
    OpenCancelCounter(owner, CounterLastLine, path);
    ctx.Counts.Rows = XmlLinesOf(bytes);
    body(bytes, path, ctx, result);
    ctx.EndReports();
    if (result.Outcome == ImportOutcome::Cancelled) ctx.Print(Tx(ImportText::Cancelled));
    CloseCounter();
    ctx.Status(ImportRowsText(ctx.Counts.Rows));
    ctx.Print(ImportCountsText(ctx.Counts));
    ctx.Print("");
    result.Counts = ctx.Counts;
    return result;
}

}  // namespace bv::import
