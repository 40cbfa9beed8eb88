/*
 * Holds the process-wide choice of file system: an installed object wins, otherwise one shared
 * POSIX instance serves.
 */
#include "isam/fileio.h"

#include "isam/posixfile.h"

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

IsamFileSystem* InstalledIsamFiles() {
    return installed;
}
