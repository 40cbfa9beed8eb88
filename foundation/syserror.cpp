#include "foundation/syserror.h"

#include <sys/stat.h>

#include <cerrno>

#include "foundation/codepage.h"
#include "foundation/oem.h"

namespace bv::foundation {

namespace {

bool FolderOfExists(const NativePath& path) {
    if (path.Bytes().find('/') == std::string::npos) return true;
    struct stat st;
    return stat(path.Folder().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct SysText {
    int32_t Number;
    const char* Text;  // UTF-8
};

// The numbers this system maps errno onto that the catalogue has no text for.
constexpr SysText SysTexts[] = {
    {SysWriteProtect, "Mediet är skrivskyddat"},
    {SysWriteFault, "Skrivfel"},
    {SysReadFault, "Läsfel"},
    {SysSharingViolation, "Filen används av ett annat program"},
    {SysLockViolation, "En del av filen är låst av ett annat program"},
    {SysNetPathNotFound, "Nätverkssökvägen kan inte nås"},
    {SysFileExists, "Filen finns redan"},
    {SysInvalidParameter, "Ogiltig parameter"},
    {SysDiskFull, "Disken är full"},
    {SysNegativeSeek, "Ogiltig position i filen"},
    {SysFilenameTooLong, "Filnamnet är för långt"},
    {SysFileTooLarge, "Filen är för stor"},
    {SysIoDevice, "In- eller utmatningsfel på enheten"},
    {SysNotARegularFile, "Ingen vanlig fil (en namngiven rörledning eller en enhet)"},
};

}  // namespace

std::string SysErrorText(int32_t sysError) {
    if (HasMsgText(sysError)) return OemToAnsiText(MsgText(sysError).View());
    for (const SysText& t : SysTexts)
        if (t.Number == sysError) return Cp(t.Text);
    return "systemfel " + std::to_string(sysError);
}

int32_t SysErrorFromErrno(int err, const NativePath& path) {
    switch (err) {
        case 0:
            return 0;
        case ENOENT:
            return path.empty() || FolderOfExists(path) ? ErrFileNotFound : ErrPathNotFound;
        case ENOTDIR:
        case ELOOP:
            return ErrPathNotFound;
        case EMFILE:
        case ENFILE:
            return ErrTooManyOpenFiles;
        case EROFS:
            return SysWriteProtect;
        case EACCES:
        case EPERM:
        case EISDIR:
        case ETXTBSY:
            return ErrAccessDenied;
        case EBADF:
            return ErrInvalidHandle;
        case ENOMEM:
            return ErrOutOfMemory;
        case EWOULDBLOCK:
            return SysSharingViolation;
        case EEXIST:
            return SysFileExists;
        case EINVAL:
            return SysInvalidParameter;
        case ENOSPC:
        case EDQUOT:
            return SysDiskFull;
        case ENAMETOOLONG:
            return SysFilenameTooLong;
        case EFBIG:
            return SysFileTooLarge;
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ENETDOWN:
        case ENETUNREACH:
        case ESTALE:
            return SysNetPathNotFound;
        default:
            return SysIoDevice;
    }
}

std::string FileFailureText(int32_t sysError, std::string_view file) {
    const std::string f(file);
    switch (sysError) {
        case ErrFileNotFound:
            return Cp("filen ") + f + Cp(" finns inte");
        case ErrPathNotFound:
            return Cp("mappen för ") + f + Cp(" finns inte");
        case ErrAccessDenied:
            return Cp("behörighet saknas till ") + f;
        case SysWriteProtect:
            return f + Cp(" ligger på ett skrivskyddat medium");
        case SysSharingViolation:
        case SysLockViolation:
            return f + Cp(" används av ett annat program (fönstret eller en annan banvima)");
        case SysDiskFull:
            return Cp("disken är full: ") + f + Cp(" kunde inte skrivas");
        case SysFileTooLarge:
            return f + Cp(" blir större än filsystemet tillåter");
        case SysFilenameTooLong:
            return Cp("namnet är för långt: ") + f;
        case ErrTooManyOpenFiles:
            return Cp("för många öppna filer: ") + f;
        case SysNotARegularFile:
            return f + Cp(" är ingen vanlig fil (en namngiven rörledning eller en enhet)");
        default:
            return f + ": " + SysErrorText(sysError) + " (" + std::to_string(sysError) + ")";
    }
}

}  // namespace bv::foundation
