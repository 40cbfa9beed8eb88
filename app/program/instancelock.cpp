#include "app/program/instancelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/privatefolder.h"

namespace bv::app {

namespace {

// The descriptor that holds the lock; -1 when none is held.
struct InstanceLockState {
    int Fd = -1;
    std::string Refusal;
};

InstanceLockState& Lock() {
    return CurrentCore().Part<InstanceLockState>(CoreSlot::InstanceLock);
}

bool FromRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && runtime[0] == '/';
}

}  // namespace

std::string InstanceLockFolder() {
    if (FromRuntimeFolder()) return std::getenv("XDG_RUNTIME_DIR");
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = tmp && tmp[0] == '/' ? tmp : "/tmp";
    return dir + "/banvimaw32-" + std::to_string(getuid());
}

std::string InstanceLockPath() {
    return InstanceLockFolder() + "/OLVIMA.lock";
}

const std::string& InstanceLockRefusal() {
    return Lock().Refusal;
}

bool AnotherCopyHoldsLock() {
    if (Lock().Fd >= 0) return false;
    Lock().Refusal.clear();
    // The runtime folder is the user's own by its definition; the one in the
    // shared temp folder is checked, as anyone may have made it first.
    std::string why;
    if (!FromRuntimeFolder() &&
        !MakePrivateFolder(NativePath::FromSystem(InstanceLockFolder()), why)) {
        Lock().Refusal = why + Cp("; programmet startar utan spärren mot en andra kopia");
        return false;
    }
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
    bool held = errno == EWOULDBLOCK;
    close(fd);
    return held;
}

void ReleaseInstanceLock() {
    if (Lock().Fd < 0) return;
    close(Lock().Fd);
    Lock().Fd = -1;
}

}  // namespace bv::app
