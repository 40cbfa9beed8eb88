#include "qtprint/pdfsink.h"

#include <cerrno>
#include <cstring>

PdfFileSink::PdfFileSink(QString path)
    : path_(std::move(path)), file_(NativePath::FromSystem(path_.toUtf8().toStdString())) {}

PdfFileSink::~PdfFileSink() {
    Remove();
}

bool PdfFileSink::Create() {
    return file_.Create() && open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 PdfFileSink::readData(char*, qint64) {
    return -1;
}

qint64 PdfFileSink::writeData(const char* data, qint64 size) {
    // After a failure the rest is not written: the file is lost anyway.
    return file_.Write(data, size_t(size)) ? size : -1;
}

bool PdfFileSink::Commit(bool noReplace) {
    if (isOpen()) close();
    return file_.Commit(noReplace);
}

void PdfFileSink::Remove() {
    if (isOpen()) close();
    file_.Abandon();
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
