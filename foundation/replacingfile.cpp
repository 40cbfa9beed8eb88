#include "foundation/replacingfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace bv::foundation {

namespace {

constexpr const char* TemporaryPrefix = ".banvima-";

// The umask as it stands, without changing it for good.
mode_t CurrentUmask() {
    const mode_t m = ::umask(022);
    ::umask(m);
    return m;
}

void SyncFolder(const NativePath& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Removes the temporary files an earlier, killed write of target left. A
// write in progress holds a lock on its temporary file, so only the
// abandoned ones can be locked here.
void RemoveLeftovers(const NativePath& target) {
    const NativePath folder = target.Folder();
    const std::string prefix = TemporaryPrefix + std::string(target.LastName()) + ".";
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const NativePath left = folder.Child(name);
        const int fd = ::open(left.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(left.c_str());
        ::close(fd);
    }
    ::closedir(d);
}

}  // namespace

ReplacingFile::~ReplacingFile() {
    Abandon();
}

bool ReplacingFile::Create() {
    Abandon();
    error_ = 0;
    std::string pattern = target_.Folder()
                              .Child(std::string(TemporaryPrefix) + std::string(target_.LastName()))
                              .Bytes() +
                          ".XXXXXX";
    // mkostemp opens with O_CREAT | O_EXCL under a name of its own choosing.
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        Fail(errno);
        return false;
    }
    temporary_ = NativePath::FromSystem(pattern);
    // Held until the file is renamed or dropped: it marks the write as alive.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    RemoveLeftovers(target_);
    // A user's file gets the permissions a plain create gives it.
    if (::fchmod(fd_, 0666 & ~CurrentUmask()) != 0) {
        Fail(errno);
        Abandon();
        return false;
    }
    return true;
}

bool ReplacingFile::Write(const void* data, size_t size) {
    if (fd_ < 0 || error_ != 0) return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail(n < 0 ? errno : EIO);
            return false;
        }
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool ReplacingFile::Settle() {
    if (fd_ < 0) {
        if (error_ == 0) Fail(EBADF);
        return false;
    }
    // A file system may report a full disk only when the data reaches it.
    if (error_ == 0 && ::fsync(fd_) != 0) Fail(errno);
    if (::close(fd_) != 0) Fail(errno);
    fd_ = -1;
    return error_ == 0;
}

bool ReplacingFile::Finish() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_ = NativePath();
    if (error_ != 0) return false;
    SyncFolder(target_.Folder());
    return true;
}

bool ReplacingFile::Commit(bool noReplace) {
    if (Settle()) {
        // link() refuses an existing name: the target is taken only when free.
        const bool placed = noReplace ? ::link(temporary_.c_str(), target_.c_str()) == 0
                                      : ::rename(temporary_.c_str(), target_.c_str()) == 0;
        if (!placed) Fail(errno);
        if (placed && !noReplace) temporary_ = NativePath();
    }
    return Finish();
}

bool ReplacingFile::CommitToFreeName(const std::function<NativePath(int)>& names, int count) {
    if (Settle()) {
        int err = EEXIST;
        for (int n = 1; n <= count && err == EEXIST; ++n) {
            const NativePath name = names(n);
            err = ::link(temporary_.c_str(), name.c_str()) == 0 ? 0 : errno;
            if (err == 0) target_ = name;
        }
        if (err != 0) Fail(err);
    }
    return Finish();
}

void ReplacingFile::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_ = NativePath();
}

void ReplacingFile::Fail(int error) {
    if (error_ == 0) error_ = error ? error : EIO;
}

bool ReplaceFileWith(const NativePath& target, const std::string& bytes, int& error) {
    ReplacingFile f(target);
    const bool ok = f.Create() && f.Write(bytes.data(), bytes.size()) && f.Commit();
    error = f.Error();
    return ok;
}

}  // namespace bv::foundation
