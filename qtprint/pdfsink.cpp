/*
 * Passes the bytes of a PDF document to the file system through plain POSIX calls and keeps the
 * first errno it meets. Create must come first; the writer's output then arrives in writeData, and
 * either Commit settles whether the file counts as written or Remove deletes it. FileErrorReason
 * turns the kept number into Swedish text for the user.
 */
#include "qtprint/pdfsink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

PdfFileSink::PdfFileSink(QString path) : path_(std::move(path)) {}

PdfFileSink::~PdfFileSink() {
    CloseFd();
}

bool PdfFileSink::Create() {
    const QByteArray name = path_.toUtf8();
    // O_EXCL makes the call fail with EEXIST when the name is taken, so a caller can try another
    // name.
    fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        error_ = errno;
        return false;
    }
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 PdfFileSink::readData(char*, qint64) {
    return -1;
}

qint64 PdfFileSink::writeData(const char* data, qint64 size) {
    // After a failure the rest is not written: the file is lost anyway.
    if (fd_ < 0 || error_ != 0) return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO is recorded and the loop ends instead
            // of spinning.
            error_ = n < 0 ? errno : EIO;
            return -1;
        }
        done += n;
    }
    return done;
}

bool PdfFileSink::Commit() {
    if (fd_ < 0) return false;
    // A file system may report a full disk only when the data reaches it.
    if (error_ == 0 && ::fdatasync(fd_) != 0) error_ = errno;
    const int fd = fd_;
    // Cleared before the close, so that CloseFd cannot close the same number again after it has
    // gone to another file.
    fd_ = -1;
    if (::close(fd) != 0 && error_ == 0) error_ = errno;
    close();
    return error_ == 0;
}

void PdfFileSink::Remove() {
    CloseFd();
    ::unlink(path_.toUtf8().constData());
}

void PdfFileSink::CloseFd() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (isOpen()) close();
}

QString FileErrorReason(int error) {
    switch (error) {
        case ENOSPC:
            return QString::fromUtf8("disken är full");
        case EDQUOT:
            return QString::fromUtf8("diskkvoten är slut");
        case EACCES:
        case EPERM:
            return QString::fromUtf8("behörighet saknas");
        case EROFS:
            return QString::fromUtf8("skrivskyddat medium");
        case ENOENT:
        case ENOTDIR:
            return QString::fromUtf8("mappen finns inte");
        case EFBIG:
            return QString::fromUtf8("filen blir för stor");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}
