/*
 * Keeps one copy of the program running per user by holding an exclusive flock on a lock file. The
 * descriptor stays open in a static state, because the lock lives only as long as it does. The
 * lock file itself is not removed.
 */
#include "app/instancelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// The descriptor that holds the lock; -1 when none is held.
struct InstanceLockState {
    int Fd = -1;
};

InstanceLockState& Lock() {
    static InstanceLockState state;
    return state;
}

}  // namespace

std::string InstanceLockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') return std::string(runtime) + "/OLVIMA.lock";
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = tmp && tmp[0] == '/' ? tmp : "/tmp";
    // The temp folder may be shared, so the user id keeps users from blocking each other.
    return dir + "/OLVIMA-" + std::to_string(getuid()) + ".lock";
}

bool AnotherCopyHoldsLock() {
    // Without this, a second call would open the file anew, and flock would report our own lock as
    // another copy's.
    if (Lock().Fd >= 0) return false;
    // Not inherited by programs started later, and never through a planted link.
    int fd = open(InstanceLockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    int r;
    do r = flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) {
        Lock().Fd = fd;
        return false;
    }
    // Read before close, which may change errno.
    bool held = errno == EWOULDBLOCK;
    close(fd);
    return held;
}

void ReleaseInstanceLock() {
    if (Lock().Fd < 0) return;
    close(Lock().Fd);
    Lock().Fd = -1;
}
