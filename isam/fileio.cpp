#include "isam/fileio.h"

#include <sys/stat.h>

#include <cerrno>

#include "isam/posixfile.h"

int32_t SysErrorFromErrno(int err, const std::string& path) {
    switch (err) {
        case 0:
            return 0;
        case ENOENT: {
            size_t slash = path.rfind('/');
            if (slash == std::string::npos || slash == 0) return ErrFileNotFound;
            struct stat st;
            std::string dir = path.substr(0, slash);
            return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? ErrFileNotFound
                                                                      : ErrPathNotFound;
        }
        case ENOTDIR:
        case ELOOP:
            return ErrPathNotFound;
        case EMFILE:
        case ENFILE:
            return ErrTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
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

namespace {
IsamFileSystem* installed = nullptr;
}

IsamFileSystem& IsamFiles() {
    static PosixFileSystem posix;
    return installed ? *installed : posix;
}

void SetIsamFiles(IsamFileSystem* fs) {
    installed = fs;
}
