#include "bench/flushcount.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>

namespace {

FlushCounts counts;
bool counting = false;

// Off, a flush is the bare system call: no fstat, no clock, so that a timed
// run pays exactly what it would without this file.
int Counted(long call, int fd) {
    if (!counting) return int(syscall(call, fd));
    struct stat st;
    const bool folder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    const auto t0 = std::chrono::steady_clock::now();
    const int r = int(syscall(call, fd));
    counts.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++(folder ? counts.folders : counts.files);
    return r;
}

}  // namespace

FlushCounts FlushesSoFar() {
    return counts;
}

bool CountFlushes(bool on) {
    const bool was = counting;
    counting = on;
    return was;
}

extern "C" int fsync(int fd) {
    return Counted(SYS_fsync, fd);
}

extern "C" int fdatasync(int fd) {
    return Counted(SYS_fdatasync, fd);
}
