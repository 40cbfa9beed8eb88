/*
 * Opens first and tests the open descriptor, so the file tested is the one later read even if the
 * name changes meanwhile.
 */
#include "foundation/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bv::foundation {

int OpenRegularFile(const NativePath& path, int& err) {
    err = 0;
    // O_NONBLOCK: a FIFO's open returns at once instead of waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return -1;
    }
    struct stat st {};
    // st starts zeroed, so mode 0 means fstat itself failed and errno tells why.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        err = st.st_mode == 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : NotRegularFile;
        ::close(fd);
        return -1;
    }
    // Only the open needed O_NONBLOCK; reads get the ordinary mode back.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        err = errno;
        ::close(fd);
        return -1;
    }
    return fd;
}

std::FILE* OpenRegularStream(const NativePath& path, int& err) {
    const int fd = OpenRegularFile(path, err);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "rb");
    // fdopen owns fd only when it succeeds.
    if (!f) {
        err = errno;
        ::close(fd);
    }
    return f;
}

}  // namespace bv::foundation
