#pragma once
// The environment file banvimaw32.P32 in the settings folder: the environment
// record, then label settings 1 to 10, then report settings 1 to 10. No
// header, no version field: a file of any other size is from another version.
//
//   offset                      size  content
//        0                     60352  KonfigRec
//    60352 + 9720 * (n - 1)     9720  label setting n, n = 1 to 10
//   157552 + 15956 * (n - 1)   15956  report setting n, n = 1 to 10
//   317112                            end
//
// The file is open only for one short sequence of reads or writes at a time.
// Reads and writes while it is closed, or that fail, have no effect and are
// not reported; a failed read leaves the record as it was.
#include <cstdint>
#include <string>

#include "app/layer.h"
#include "app/settings/konfigrec.h"
#include "foundation/nativepath.h"
#include "printing/settings/labelsetting.h"
#include "printing/settings/reportsetting.h"

namespace bv::app {

inline constexpr int64_t EnvFileSize = 317112;
inline constexpr int64_t LabelSettingOffset(int n) {
    return 60352 + 9720 * int64_t(n - 1);
}
inline constexpr int64_t ReportSettingOffset(int n) {
    return 157552 + 15956 * int64_t(n - 1);
}
static_assert(LabelSettingOffset(1) == sizeof(KonfigRec));
static_assert(LabelSettingOffset(11) == ReportSettingOffset(1));
static_assert(ReportSettingOffset(11) == EnvFileSize);

class EnvironmentFile {
public:
    ~EnvironmentFile() { Close(); }
    // The file's name, a program text (1252).
    void SetPath(NativePath path) { path_ = std::move(path); }
    const NativePath& Path() const { return path_; }

    // Opens the existing file for reading and writing, without a size check.
    bool OpenForUpdate();
    // Creates the file, or empties an existing one, open for reading and writing.
    bool Create();
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // Bytes in the open file; -1 when closed.
    int64_t Size() const;

    void ReadKonfig(KonfigRec& rec);
    void WriteKonfig(const KonfigRec& rec);
    // n = 1 to 10; any other n has no effect.
    void ReadLabelSetting(int n, LabelSetting& s);
    void WriteLabelSetting(int n, const LabelSetting& s);
    void ReadReportSetting(int n, ReportSetting& s);
    void WriteReportSetting(int n, const ReportSetting& s);

private:
    void ReadAt(int64_t offset, void* rec, size_t size);
    void WriteAt(int64_t offset, const void* rec, size_t size);
    NativePath path_;
    int fd_ = -1;
};

EnvironmentFile& EnvFile();
// Closes the file and forgets its name.
void ResetEnvFile();

// Closes the environment file when the scope ends, whatever happens in it.
class EnvFileCloser {
public:
    EnvFileCloser() = default;
    EnvFileCloser(const EnvFileCloser&) = delete;
    EnvFileCloser& operator=(const EnvFileCloser&) = delete;
    ~EnvFileCloser() { EnvFile().Close(); }
};

// The communication block of the label programs, 1680 bytes; kept, never stored.
inline constexpr int CommBlockSize = 1680;
struct CommBlock {
    uint8_t Bytes[CommBlockSize];
};

// The defaults of a new environment file. defaultDataDir (1252) becomes
// DataDir and the data directory of program pgmId.
void FillKonfigDefaults(KonfigRec& rec, Tappname pgmId, const std::string& defaultDataDir);
// Also names label slot 0 after the communication setting.
void FillCommDefaults(CommBlock& comm, KonfigRec& rec);
// Setting n's defaults from the default printer, and its default name in rec.
void FillLabelDefaults(int n, const PrinterSetupBlock& defaultPrinter, LabelSetting& s,
                       KonfigRec& rec);
void FillReportDefaults(int n, const PrinterSetupBlock& defaultPrinter, ReportSetting& s,
                        KonfigRec& rec);

}  // namespace bv::app
