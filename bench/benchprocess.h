#pragma once
// What the print benchmarks share: each run is a process of its own, so that
// the peak memory it reports is its own, and it reports its figures as one
// line of numbers on its standard output.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

// The process's peak resident memory (VmHWM) in kilobytes.
inline long PeakKilobytes() {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmHWM:") {
            long v = 0;
            in >> v;
            return v;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

// This program's own path, for running itself again.
inline std::string SelfPath() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    self[n] = 0;
    return self;
}

// Runs self with the arguments dir, mode and n, and hands its standard output
// to the caller; false when it did not end with status 0.
inline bool RunSelf(const std::string& self, const std::string& dir, const std::string& mode, int n,
                    std::string& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        const std::string count = std::to_string(n);
        execl(self.c_str(), self.c_str(), dir.c_str(), mode.c_str(), count.c_str(), nullptr);
        _exit(127);
    }
    close(fds[1]);
    out.clear();
    char buf[256];
    for (ssize_t got; (got = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(got));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
