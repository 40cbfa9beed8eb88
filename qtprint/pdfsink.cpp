/*
 * Lets a PDF writer write into a ReplacingFile as if it were an ordinary device. Create comes
 * first, then the writing, then one of the commits or Remove; the destructor calls Remove as well.
 */
#include "qtprint/pdfsink.h"

namespace bv::qtprint {

PdfFileSink::PdfFileSink(QString path)
    : path_(std::move(path)), file_(NativePath::FromSystem(path_.toUtf8().toStdString())) {}

PdfFileSink::~PdfFileSink() {
    Remove();
}

bool PdfFileSink::Create() {
    // Unbuffered, so that bytes reach writeData at once and a failed write is not held back in the
    // device's buffer.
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

bool PdfFileSink::CommitToFreeName(const std::function<QString(int)>& names, int count) {
    if (isOpen()) close();
    const bool ok = file_.CommitToFreeName(
        [&](int n) { return NativePath::FromSystem(names(n).toUtf8().toStdString()); }, count);
    if (ok) path_ = QString::fromUtf8(file_.Target().Bytes().c_str());
    return ok;
}

void PdfFileSink::Remove() {
    if (isOpen()) close();
    file_.Abandon();
}

}  // namespace bv::qtprint
