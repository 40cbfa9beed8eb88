#include "isam/posixfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace bv::isam {

namespace {

class PosixFile : public IsamFile {
public:
    PosixFile(int fd, NativePath path, bool created)
        : fd_(fd), path_(std::move(path)), created_(created) {}
    ~PosixFile() override { Close(); }

    int32_t ReadAt(int64_t offset, void* buf, int32_t n, int32_t& got) override {
        got = 0;
        if (fd_ < 0) return ErrInvalidHandle;
        if (offset < 0 || n < 0) return SysNegativeSeek;
        while (got < n) {
            ssize_t r = pread(fd_, static_cast<char*>(buf) + got, size_t(n - got), offset + got);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return SysErrorFromErrno(errno, path_);
            if (r == 0) break;
            got += int32_t(r);
        }
        return 0;
    }
    int32_t WriteAt(int64_t offset, const void* buf, int32_t n, int32_t& put) override {
        put = 0;
        if (fd_ < 0) return ErrInvalidHandle;
        if (offset < 0 || n < 0) return SysNegativeSeek;
        while (put < n) {
            ssize_t r =
                pwrite(fd_, static_cast<const char*>(buf) + put, size_t(n - put), offset + put);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return SysErrorFromErrno(errno, path_);
            if (r == 0) break;
            put += int32_t(r);
        }
        return 0;
    }
    // The data and the size (what a later read needs) are made durable; the
    // times of the file are not, as nothing reads them. A file this handle
    // created is synced whole the first time, so that the new file itself is
    // durable too.
    int32_t Flush() override {
        if (fd_ < 0) return ErrInvalidHandle;
        const int r = created_ ? fsync(fd_) : fdatasync(fd_);
        if (r != 0) return SysErrorFromErrno(errno, path_);
        created_ = false;
        return 0;
    }
    // The write-back of the dirty pages is started and not waited for; its
    // errors stay with the file for the next fdatasync to report.
    void StartWriting() override {
        if (fd_ >= 0) sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    int32_t Truncate(int64_t size) override {
        if (fd_ < 0) return ErrInvalidHandle;
        if (size < 0) return SysNegativeSeek;
        return ftruncate(fd_, off_t(size)) == 0 ? 0 : SysErrorFromErrno(errno, path_);
    }
    int32_t Size(int64_t& size) override {
        size = 0;
        if (fd_ < 0) return ErrInvalidHandle;
        struct stat st;
        if (fstat(fd_, &st) != 0) return SysErrorFromErrno(errno, path_);
        size = int64_t(st.st_size);
        return 0;
    }
    int32_t Close() override {
        if (fd_ < 0) return ErrInvalidHandle;
        int fd = fd_;
        fd_ = -1;
        return close(fd) == 0 ? 0 : SysErrorFromErrno(errno, path_);
    }

private:
    int fd_;
    NativePath path_;
    bool created_;
};

// Takes the lock that stands for "opened without sharing": exclusive for a
// writer, shared for a reader.
int32_t LockFile(int fd, bool writer = true) {
    // LOCK_NB makes a conflict return at once instead of waiting. The lock belongs to the opening,
    // not the process, so two exclusive openings within one process conflict too. It is advisory:
    // openings that take no lock are not held back.
    while (flock(fd, (writer ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return SysSharingViolation;
        return SysErrorFromErrno(errno);
    }
    return 0;
}

int32_t OpenFd(const NativePath& path, int flags, bool exclusive, std::unique_ptr<IsamFile>& file,
               bool created = false) {
    // Without O_NONBLOCK a FIFO in a register's place would hang the open
    // until some writer came; it is refused at once as no file of the engine.
    int fd = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return SysErrorFromErrno(errno, path);
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int32_t e = st.st_mode == 0       ? SysErrorFromErrno(errno, path)
                          : S_ISDIR(st.st_mode) ? int32_t(ErrAccessDenied)
                                                : int32_t(SysNotARegularFile);
        close(fd);
        return e;
    }
    // Reads and writes of a regular file wait for the disk as they should.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (exclusive) {
        int32_t e = LockFile(fd, (flags & O_ACCMODE) != O_RDONLY);
        if (e != 0) {
            close(fd);
            return e;
        }
    }
    file = std::make_unique<PosixFile>(fd, path, created);
    return 0;
}

}  // namespace

NativePath ResolveFileCase(const NativePath& path) {
    struct stat st;
    // lstat accepts a symbolic link whose target is missing, so such a name is kept as it is.
    if (lstat(path.c_str(), &st) == 0) return path;
    const std::string base(path.LastName());
    if (base.empty()) return path;
    DIR* d = opendir(path.Folder().c_str());
    if (!d) return path;
    std::string found;
    int matches = 0;
    while (dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, base.c_str()) == 0) {
            found = e->d_name;
            ++matches;
        }
    }
    closedir(d);
    // Two candidates are as bad as none: asked for DATA.DAT with Data.dat and data.dat present,
    // the path stays unchanged and the caller gets the usual result for a missing name.
    if (matches != 1) return path;
    return path.Bytes().find('/') == std::string::npos ? NativePath::FromSystem(found)
                                                       : path.Folder().Child(found);
}

int32_t PosixFileSystem::Open(const std::string& path, bool writable, bool exclusive,
                              std::unique_ptr<IsamFile>& file) {
    // Closes the file held before, and with it its lock, which could otherwise refuse the new
    // opening.
    file.reset();
    return OpenFd(ResolveFileCase(NativePathOf(path)), writable ? O_RDWR : O_RDONLY, exclusive,
                  file);
}

int32_t PosixFileSystem::Create(const std::string& path, std::unique_ptr<IsamFile>& file) {
    file.reset();
    // The lock is taken before the truncation, so that a file another process
    // holds open is refused and keeps its contents.
    int32_t e = OpenFd(NativePathOf(path), O_RDWR | O_CREAT, true, file, true);
    if (e != 0) return e;
    e = file->Truncate(0);
    if (e != 0) file.reset();
    return e;
}

// A file another opening holds exclusively is not removed (a sharing
// violation), as it would otherwise vanish under its owner.
int32_t PosixFileSystem::Remove(const std::string& path) {
    const NativePath p = ResolveFileCase(NativePathOf(path));
    int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        int32_t e = LockFile(fd);
        if (e != 0) {
            close(fd);
            return e;
        }
    }
    int32_t e = unlink(p.c_str()) == 0 ? 0 : SysErrorFromErrno(errno, p);
    if (fd >= 0) close(fd);
    return e;
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat st;
    // stat follows links, so a link without a target does not exist here, and neither does a
    // directory.
    return stat(ResolveFileCase(NativePathOf(path)).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

int32_t PosixFileSystem::LockFolder(const std::string& folder, bool exclusive,
                                    std::unique_ptr<IsamFile>& lock) {
    lock.reset();
    const NativePath p = NativePathOf(folder.empty() ? "." : folder);
    int fd = open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    int32_t e = LockFile(fd, exclusive);
    if (e != 0) {
        close(fd);
        return e;
    }
    lock = std::make_unique<PosixFile>(fd, p, false);
    return 0;
}

}  // namespace bv::isam
