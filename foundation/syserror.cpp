/*
 * Turns errno values into system error numbers, and those numbers into wordings in two languages.
 * A file failure is first looked up as a sentence built around the file's name; without one, the
 * general text of the number is used, which comes from the catalogue, then the table here, then
 * the bare number. The functions that return plain strings go through the wording ones and pick
 * the windows' language last, so both forms always agree.
 */
#include "foundation/syserror.h"

#include <sys/stat.h>

#include <cerrno>

#include "foundation/codepage.h"

namespace bv::foundation {

namespace {

// A name without a slash lies in the current folder, which is taken to exist. Otherwise stat
// follows links, so a link to a folder counts as a folder. The call may change errno, which does
// no harm because the caller's error was passed by value.
bool FolderOfExists(const NativePath& path) {
    if (path.Bytes().find('/') == std::string::npos) return true;
    struct stat st;
    return stat(path.Folder().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A number and its text, Swedish first and English second.
struct SysText {
    int32_t Number;
    TextPair Text;
};

// The numbers this system maps errno onto that the catalogue has no text for.
constexpr SysText SysTexts[] = {
    {SysWriteProtect, {"Mediet är skrivskyddat", "The medium is read-only"}},
    {SysWriteFault, {"Skrivfel", "Write fault"}},
    {SysReadFault, {"Läsfel", "Read fault"}},
    {SysSharingViolation,
     {"Filen används av ett annat program", "The file is in use by another program"}},
    {SysLockViolation,
     {"En del av filen är låst av ett annat program",
      "Part of the file is locked by another program"}},
    {SysNetPathNotFound, {"Nätverkssökvägen kan inte nås", "The network path cannot be reached"}},
    {SysFileExists, {"Filen finns redan", "The file already exists"}},
    {SysInvalidParameter, {"Ogiltig parameter", "Invalid parameter"}},
    {SysDiskFull, {"Disken är full", "The disk is full"}},
    {SysNegativeSeek, {"Ogiltig position i filen", "Invalid position in the file"}},
    {SysFilenameTooLong, {"Filnamnet är för långt", "The file name is too long"}},
    {SysFileTooLarge, {"Filen är för stor", "The file is too large"}},
    {SysIoDevice, {"In- eller utmatningsfel på enheten", "Input or output error on the device"}},
    {SysNotARegularFile,
     {"Ingen vanlig fil (en namngiven rörledning eller en enhet)",
      "Not a regular file (a named pipe or a device)"}},
};

// What happened to a file, the file's name between the two.
struct FailureWords {
    // The words carry their own spaces, since the parts are joined as they stand: "the file " +
    // "a.txt" + " does not exist". An empty Before starts the sentence with the name.
    int32_t Number;
    TextPair Before, After;
};

// Numbers absent here still get a message, in the general form with the number behind it.
constexpr FailureWords FailureTexts[] = {
    {ErrFileNotFound, {"filen ", "the file "}, {" finns inte", " does not exist"}},
    {ErrPathNotFound, {"mappen för ", "the folder of "}, {" finns inte", " does not exist"}},
    {ErrAccessDenied, {"behörighet saknas till ", "no permission for "}, {"", ""}},
    {SysWriteProtect,
     {"", ""},
     {" ligger på ett skrivskyddat medium", " is on a read-only medium"}},
    {SysSharingViolation,
     {"", ""},
     {" används av ett annat program (fönstret eller en annan banvima)",
      " is in use by another program (the window or another banvima)"}},
    {SysLockViolation,
     {"", ""},
     {" används av ett annat program (fönstret eller en annan banvima)",
      " is in use by another program (the window or another banvima)"}},
    {SysDiskFull,
     {"disken är full: ", "the disk is full: "},
     {" kunde inte skrivas", " could not be written"}},
    {SysFileTooLarge,
     {"", ""},
     {" blir större än filsystemet tillåter", " grows larger than the file system allows"}},
    {SysFilenameTooLong, {"namnet är för långt: ", "the name is too long: "}, {"", ""}},
    {ErrTooManyOpenFiles, {"för många öppna filer: ", "too many open files: "}, {"", ""}},
    {SysNotARegularFile,
     {"", ""},
     {" är ingen vanlig fil (en namngiven rörledning eller en enhet)",
      " is not a regular file (a named pipe or a device)"}},
};

// Ends in a space because the number follows directly.
constexpr TextPair SystemError{"systemfel ", "system error "};

}  // namespace

Wording SysErrorWording(int32_t sysError) {
    // The catalogue is asked first, so an entry in SysTexts counts only while the catalogue lacks
    // that number.
    if (HasMsgText(sysError)) return MsgWording(sysError);
    for (const SysText& t : SysTexts)
        if (t.Number == sysError) return t.Text;
    return Wording(SystemError) + std::to_string(sysError);
}

std::string SysErrorText(int32_t sysError) {
    return SysErrorWording(sysError).ForWindow();
}

int32_t SysErrorFromErrno(int err, const NativePath& path) {
    // Several errno values share one number, so the original errno cannot be recovered from the
    // result; keep it separately where it matters.
    switch (err) {
        case 0:
            return 0;
        case ENOENT:
            // For "reg/a.dat" the answer depends on whether "reg" is a folder; for "a.dat" or an
            // empty path it is always ErrFileNotFound.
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
        // A folder opened for writing gives EISDIR and is reported as missing permission.
        case EISDIR:
        case ETXTBSY:
            return ErrAccessDenied;
        case EBADF:
            return ErrInvalidHandle;
        case ENOMEM:
            return ErrOutOfMemory;
        // What a non-blocking flock returns when another holder has the lock, hence the sharing
        // violation.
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
        // EIO and each errno not listed above end here, so an unexpected error never turns into 0,
        // which means success.
        default:
            return SysIoDevice;
    }
}

Wording FileFailureWording(int32_t sysError, const Wording& file) {
    for (const FailureWords& w : FailureTexts)
        if (w.Number == sysError) return w.Before + file + w.After;
    // SysInvalidParameter has no sentence above: "a.txt" gives "a.txt: ", the general text and "
    // (87)".
    return file + ": " + SysErrorWording(sysError) + " (" + std::to_string(sysError) + ")";
}

// The name is the same in both languages, so one plain string serves as the whole wording.
std::string FileFailureText(int32_t sysError, std::string_view file) {
    return FileFailureWording(sysError, std::string(file)).ForWindow();
}

}  // namespace bv::foundation
