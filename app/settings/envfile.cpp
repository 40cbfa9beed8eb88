/*
 * Keeps the environment file's descriptor, moves whole records between memory and their fixed
 * offsets, and fills the records of a new file with defaults. A caller gives the file its path,
 * opens or creates it, reads or writes records, and closes it again. The public record methods all
 * go through ReadAt and WriteAt, which handle interrupted and partial transfers. EnvFile hands out
 * one shared object per core, so path and open state are common to its users.
 */
#include "app/settings/envfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/numtext.h"
#include "printing/settings/settingdefaults.h"

namespace bv::app {

namespace {

bool ValidSettingNo(int n) {
    return n >= 1 && n <= SettingCount;
}

int OpenFile(const NativePath& path, int flags) {
    int fd;
    // A signal can interrupt open, which is then simply tried again. O_CLOEXEC keeps the
    // descriptor out of programs started by exec; the mode 0666 matters only when the file is
    // created, and the umask narrows it.
    do fd = open(path.c_str(), flags | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

bool EnvironmentFile::OpenForUpdate() {
    // Without this, a descriptor still open would be lost when fd_ is overwritten.
    Close();
    fd_ = OpenFile(path_, O_RDWR);
    return fd_ >= 0;
}

bool EnvironmentFile::Create() {
    Close();
    fd_ = OpenFile(path_, O_RDWR | O_CREAT | O_TRUNC);
    return fd_ >= 0;
}

void EnvironmentFile::Close() {
    // Closing twice has no effect, so EnvFileCloser and the destructor may follow an explicit
    // Close. Resetting fd_ matters because the system can give the same number to another file.
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
}

int64_t EnvironmentFile::Size() const {
    struct stat st;
    if (fd_ < 0 || fstat(fd_, &st) != 0) return -1;
    return int64_t(st.st_size);
}

void EnvironmentFile::ReadAt(int64_t offset, void* rec, size_t size) {
    if (fd_ < 0) return;
    // Read whole into a buffer first, so that a short read changes nothing.
    std::vector<uint8_t> buf(size);
    size_t got = 0;
    while (got < size) {
        ssize_t r = pread(fd_, buf.data() + got, size - got, off_t(offset + int64_t(got)));
        if (r < 0 && errno == EINTR) continue;
        // Zero means the end of the file: a file too short for the whole record leaves rec as it
        // was.
        if (r <= 0) return;
        got += size_t(r);
    }
    std::memcpy(rec, buf.data(), size);
}

void EnvironmentFile::WriteAt(int64_t offset, const void* rec, size_t size) {
    if (fd_ < 0) return;
    const uint8_t* p = static_cast<const uint8_t*>(rec);
    size_t put = 0;
    while (put < size) {
        // pwrite may take fewer bytes than asked, so the loop goes on from put, in both the source
        // and the file.
        ssize_t r = pwrite(fd_, p + put, size - put, off_t(offset + int64_t(put)));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return;
        put += size_t(r);
    }
}

void EnvironmentFile::ReadKonfig(KonfigRec& rec) {
    // The packed struct is the file format itself; a change to its layout changes what existing
    // files mean.
    ReadAt(0, &rec, sizeof rec);
}

void EnvironmentFile::WriteKonfig(const KonfigRec& rec) {
    WriteAt(0, &rec, sizeof rec);
}

void EnvironmentFile::ReadLabelSetting(int n, LabelSetting& s) {
    // The check protects the neighbours: n = 0 would land at 50632, inside KonfigRec, and n = 11
    // at 157552, on report setting 1.
    if (ValidSettingNo(n)) ReadAt(LabelSettingOffset(n), &s, sizeof s);
}

void EnvironmentFile::WriteLabelSetting(int n, const LabelSetting& s) {
    if (ValidSettingNo(n)) WriteAt(LabelSettingOffset(n), &s, sizeof s);
}

void EnvironmentFile::ReadReportSetting(int n, ReportSetting& s) {
    if (ValidSettingNo(n)) ReadAt(ReportSettingOffset(n), &s, sizeof s);
}

void EnvironmentFile::WriteReportSetting(int n, const ReportSetting& s) {
    // Here n = 11 would write past EnvFileSize and make the file longer.
    if (ValidSettingNo(n)) WriteAt(ReportSettingOffset(n), &s, sizeof s);
}

namespace {

std::unique_ptr<EnvironmentFile>& Stored() {
    return CurrentCore().Part<std::unique_ptr<EnvironmentFile>>(CoreSlot::EnvFile);
}

}  // namespace

EnvironmentFile& EnvFile() {
    if (!Stored()) Stored() = std::make_unique<EnvironmentFile>();
    return *Stored();
}

void ResetEnvFile() {
    // Replacing the object destroys the old one, which closes its file. References obtained from
    // EnvFile before this are no longer valid.
    Stored() = std::make_unique<EnvironmentFile>();
}

void FillKonfigDefaults(KonfigRec& rec, Tappname pgmId, const std::string& defaultDataDir) {
    // Must come first: it zeroes the reserved and padding bytes, which go to the file too, and all
    // fields not set below.
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    rec.LabelSetNo = 1;
    rec.ReportSetNo = 1;
    SetFieldText(rec.CommandPath, "c:\\windows\\command\\system32");
    SetFieldText(rec.FileMask, "*.*");
    rec.ComputerName = "zelbodator.DatorID.ejdef";
    SetFieldText(rec.DataDir, defaultDataDir);
    // PgmDataDir has TappnameCount entries, while a Tappname can carry larger values.
    if (pgmId < TappnameCount) SetFieldText(rec.PgmDataDir[pgmId], defaultDataDir);
    rec.DescSet = 1;
    // FillCommDefaults writes the same slot, so whichever of the two runs last decides the name.
    rec.SettingNames[0] = "Kommunikationsinställning default"_cp;
    for (int n = 1; n <= SettingCount; ++n) {
        rec.LabelSettingName(n) = "Etikettinställning"_cp + ZeroNumText(n, 2) + " default";
        rec.ReportSettingName(n) = "Utskriftsinställning"_cp + ZeroNumText(n, 2) + " default";
    }
    rec.KonfigPage = 1;
    // A value outside 100..300 counts as no choice, so StartFormScale takes the screen's scale.
    rec.Scale = 1;
}

void FillCommDefaults(CommBlock& comm, KonfigRec& rec) {
    std::memset(comm.Bytes, 0, sizeof comm.Bytes);
    comm.Bytes[1025] = 2;
    comm.Bytes[1026] = 4;
    comm.Bytes[1027] = 4;
    comm.Bytes[1034] = 1;
    comm.Bytes[1036] = 1;
    rec.SettingNames[0] = "Com3:96,n,8,1";
}

void FillLabelDefaults(int n, const PrinterSetupBlock& defaultPrinter, LabelSetting& s,
                       KonfigRec& rec) {
    FillLabelSettingDefaults(n, defaultPrinter, s);
    // Only the name depends on a valid n: label name 11 would be the slot of report setting 1.
    if (ValidSettingNo(n)) rec.LabelSettingName(n) = LabelSettingDefaultName(n);
}

void FillReportDefaults(int n, const PrinterSetupBlock& defaultPrinter, ReportSetting& s,
                        KonfigRec& rec) {
    FillReportSettingDefaults(n, defaultPrinter, s);
    if (ValidSettingNo(n)) rec.ReportSettingName(n) = ReportSettingDefaultName(n);
}

}  // namespace bv::app
