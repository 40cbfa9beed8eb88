#pragma once
// The file a PDF document is written into. Its bytes go straight to the file
// system and the first failing write is remembered, so that a full disk or a
// lost permission shows as a failure instead of leaving a cut file that looks
// written (the PDF writer itself ignores failed writes). They go to a
// temporary file beside the target, which replaces the target only when
// whole: a killed print leaves the old file, never a torn one.
#include <QIODevice>
#include <QString>

#include "foundation/replacingfile.h"
#include "qtprint/layer.h"

namespace bv::qtprint {

class PdfFileSink : public QIODevice {
public:
    explicit PdfFileSink(QString path);
    ~PdfFileSink() override;

    // Creates the temporary file; false with Error().
    bool Create();
    // Makes the file durable and puts it in the target's place (noReplace:
    // only when no file has that name); false when any write, the flush, the
    // close or the rename failed, and then the target is as it was.
    bool Commit(bool noReplace);
    // Makes the file durable under the first free one of names(1) to
    // names(count); Path() is then that name.
    bool CommitToFreeName(const std::function<QString(int)>& names, int count);
    // Drops what was written; the target stays as it was.
    void Remove();
    // The system error number of the first failure; 0 when none.
    int Error() const { return file_.Error(); }
    const QString& Path() const { return path_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QString path_;
    ReplacingFile file_;
};

}  // namespace bv::qtprint
