#pragma once
// The file a PDF document is written into. Its bytes go straight to the file
// system and the first failing write is remembered, so that a full disk or a
// lost permission shows as a failure instead of leaving a cut file that looks
// written (the PDF writer itself ignores failed writes).
#include <QIODevice>
#include <QString>

class PdfFileSink : public QIODevice {
public:
    explicit PdfFileSink(QString path);
    ~PdfFileSink() override;

    // Creates the file, which must not exist yet; false with Error().
    bool Create();
    // Makes the file durable and closes it; false when any write, the flush
    // or the close failed.
    bool Commit();
    // Closes and deletes the file.
    void Remove();
    // The system error number of the first failure; 0 when none.
    int Error() const { return error_; }
    const QString& Path() const { return path_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void CloseFd();
    QString path_;
    int fd_ = -1;
    int error_ = 0;
};

// Why a file could not be written, in the program's words (UTF-8).
QString FileErrorReason(int error);
