#pragma once
// System error numbers: this system's errno values in the numbering the
// catalogue, the engine and its callers know (2 file not found, 3 path not
// found, 5 access denied, 32 sharing violation, 112 disk full, ...), and what
// each means to a person who works with files.
#include <cstdint>
#include <string>

#include "foundation/layer.h"
#include "foundation/messages.h"
#include "foundation/nativepath.h"
#include "foundation/wording.h"

namespace bv::foundation {

// The numbers beyond the catalogue's FileErrorNumber.
enum SysErrorNumber : int32_t {
    SysWriteProtect = 19,  // a read-only medium
    SysWriteFault = 29,
    SysReadFault = 30,
    SysSharingViolation = 32,
    SysLockViolation = 33,
    SysNetPathNotFound = 53,
    SysFileExists = 80,
    SysInvalidParameter = 87,
    SysDiskFull = 112,
    SysNegativeSeek = 131,
    SysFilenameTooLong = 206,
    SysFileTooLarge = 223,
    SysIoDevice = 1117,
    // A name that stands for a FIFO, a device or a socket where a file is
    // wanted.
    SysNotARegularFile = 1920,
};

// The one place where errno becomes a system error number. ENOENT is 2 when
// the folder of path exists and 3 when it does not (path may be empty when
// unknown: then 2).
int32_t SysErrorFromErrno(int err, const NativePath& path = {});

// The text of a system error number (1252) in both languages: the
// catalogue's where it has one, read in 1252, else this system's own
// ("Disken är full"), else "systemfel" and the number. Never the catalogue's
// text of an unknown number.
Wording SysErrorWording(int32_t sysError);
// The same in the windows' language.
std::string SysErrorText(int32_t sysError);

// What happened to file (a program text, 1252, or words such as "the
// register") in both languages, for the
// status line, error output and the printed log: "‹file› används av ett annat
// program", "behörighet saknas till ‹file›", ... Numbers without a text of
// their own give SysErrorWording and the number.
Wording FileFailureWording(int32_t sysError, const Wording& file);
// The same in the windows' language.
std::string FileFailureText(int32_t sysError, std::string_view file);

}  // namespace bv::foundation
