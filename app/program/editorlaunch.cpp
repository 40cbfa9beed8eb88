/*
 * Starts a text editor as a detached program and turns a failure into a line of text. LaunchEditor
 * tries the family's editor and then the fallbacks through a ProgramStarter; the POSIX one
 * resolves the name on PATH, forks twice and learns through a pipe whether exec worked. System
 * errors are mapped to the program's own error numbers on the way, and LaunchEditor decides by
 * those whether to try another name.
 */
#include "app/program/editorlaunch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/numtext.h"
#include "isam/fileio.h"

namespace bv::app {

namespace {

bool IsNotFound(int error) {
    return error == ErrFileNotFound || error == ErrPathNotFound;
}

// The first PATH entry holding name as a regular file; errno-style result:
// 0 with path set, ENOENT when none holds it, EACCES when the only ones found
// may not be run.
int FindOnPath(const std::string& name, std::string& path) {
    // A name with a slash is a path already and is not searched for, as in a shell.
    if (name.find('/') != std::string::npos) {
        path = name;
        return access(name.c_str(), X_OK) == 0 ? 0 : errno;
    }
    const char* env = std::getenv("PATH");
    std::string dirs = env ? env : "/usr/local/bin:/usr/bin:/bin";
    int result = ENOENT;
    size_t at = 0;
    // The <= lets an empty last entry count: in "/bin:" the second round starts at 5, the text's
    // length, and looks in the current directory.
    while (at <= dirs.size()) {
        size_t end = dirs.find(':', at);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(at, end - at);
        at = end + 1;
        if (dir.empty()) dir.push_back('.');
        std::string candidate = dir + "/" + name;
        struct stat st;
        if (stat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (access(candidate.c_str(), X_OK) == 0) {
            path = candidate;
            return 0;
        }
        // Remembered while the search goes on, since a later folder may hold a copy that can be
        // run.
        result = EACCES;
    }
    return result;
}

int ErrorNumberOf(int err) {
    switch (err) {
        case ENOEXEC:
            return ErrBadProgramFormat;
        case EAGAIN:
        case ENOMEM:
            return ErrOutOfMemory;
        default:
            return SysErrorFromErrno(err);
    }
}

}  // namespace

int PosixProgramStarter::Start(const std::string& name) {
    std::string path;
    if (int err = FindOnPath(name, path)) return ErrorNumberOf(err);
    int pipefd[2];
    // Close-on-exec makes a successful exec close the grandchild's write end, which the parent
    // reads as end of file.
    if (pipe2(pipefd, O_CLOEXEC) != 0) return ErrorNumberOf(errno);
    // Everything the children use is made before the fork: between fork and
    // exec only async-signal-safe calls are allowed.
    char* const argv[] = {path.data(), nullptr};
    pid_t child = fork();
    if (child < 0) {
        int err = errno;
        close(pipefd[0]);
        close(pipefd[1]);
        return ErrorNumberOf(err);
    }
    if (child == 0) {
        close(pipefd[0]);
        // The middle process exits at once, so the program is adopted by another process and the
        // parent has no long-lived child to wait for.
        pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execv(argv[0], argv);
            int err = errno;
            ssize_t n = write(pipefd[1], &err, sizeof err);
            (void)n;
            _exit(127);
        }
        int err = grandchild < 0 ? errno : 0;
        if (err) {
            ssize_t n = write(pipefd[1], &err, sizeof err);
            (void)n;
        }
        _exit(0);
    }
    // The parent's own write end must be closed before the read, or end of file would never come
    // and the read would block for good.
    close(pipefd[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes without a word when the program's exec succeeded.
    int err = 0;
    ssize_t got;
    do got = read(pipefd[0], &err, sizeof err);
    while (got < 0 && errno == EINTR);
    close(pipefd[0]);
    // A full int is the errno of a failed fork or exec; end of file gives 0 bytes, which means the
    // program started.
    return got == ssize_t(sizeof err) ? ErrorNumberOf(err) : 0;
}

std::vector<std::string> FallbackEditors() {
    return {
        "gnome-text-editor", "gedit",      "mousepad", "kate", "kwrite", "xed", "pluma",
        "leafpad",           "featherpad", "l3afpad",
    };
}

std::string StartFailureReason(int error) {
    switch (error) {
        case ErrOutOfMemory:
            return "The system is out of memory or resources.";
        case ErrFileNotFound:
            return "The specified file was not found.";
        case ErrPathNotFound:
            return "The specified path was not found.";
        case ErrBadProgramFormat:
            return "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
        default:
            return Cp("okänt fel nummer ") + ZeroNumText(error, 3);
    }
}

EditorLaunch LaunchEditor(ProgramStarter& starter) {
    int error = starter.Start(FamilyEditor);
    if (error == 0) return {};
    if (IsNotFound(error)) {
        for (const std::string& editor : FallbackEditors()) {
            error = starter.Start(editor);
            if (error == 0) return {};
            // An editor that exists but fails to start ends the search, so its error is the one
            // reported and not a later "not found".
            if (!IsNotFound(error)) break;
        }
    }
    return {true, "winexecfel: " + StartFailureReason(error) + "\"notepad\""};
}

}  // namespace bv::app
