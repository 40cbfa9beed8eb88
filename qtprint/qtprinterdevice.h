#pragma once
// The drawing device of the program on the toolkit: a CUPS printer through
// QPrinter, or the virtual printer "PDF", whose every document becomes a PDF
// file of its own at 600 dpi in the PDF folder, named by its title and the
// time, and leaves the file's name in the status message. A collector (see
// QtPdfCollector) instead gathers the documents of many devices into one file,
// one after the other. A PDF file that could not be written fails the
// document's end, and the status message says why.
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <memory>

#include "printing/engine/printerport.h"
#include "qtprint/layer.h"
#include "qtprint/pagerecorder.h"
#include "qtprint/pdfsink.h"
#include "qtprint/qtimagecache.h"
#include "qtprint/qtpaintingdevice.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace bv::qtprint {

// One PDF file that the documents of devices are appended to as pages. The
// file is written when the collector is finished (or destroyed). A file that
// could not be written whole is removed and reported as a failure: the status
// message says why and names the file.
class QtPdfCollector {
public:
    // Collects into the file path.
    explicit QtPdfCollector(QString path);
    // Collects into a new file of folder, named by the first document's title
    // and the time it began (see PdfFileName).
    static std::unique_ptr<QtPdfCollector> InFolder(QString folder);
    ~QtPdfCollector();
    // The file; in a folder empty until the first document began.
    const QString& Path() const { return path_; }
    // Starts the next document: its first page. False when the file cannot be written.
    bool BeginDocument(const QPageLayout& layout, const QString& title);
    bool NewPage();
    QPainter* Painter() { return painting_ ? &painter_ : nullptr; }
    QPagedPaintDevice* Device();
    // Writes the file; false when it could not be. Pages is how many it holds.
    // In a folder, a collector that was given no document writes nothing and
    // says nothing.
    bool Finish();
    // Drops the file unwritten.
    void Discard();
    int Pages() const { return pages_; }

private:
    QtPdfCollector() = default;
    bool Open(const QPageLayout& layout, const QString& title);
    bool CreateFile(const QString& title);
    // The n-th name the file may take in the folder: the title and the time,
    // then with -2, -3, ...
    QString NameInFolder(int n) const;
    void Failed(const QString& path, int error);

    QString path_, folder_;
    std::string title_;  // 1252
    QString stamp_;
    bool inFolder_ = false;
    std::unique_ptr<PdfFileSink> sink_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    bool painting_ = false;
    bool finished_ = false;
    bool failed_ = false;
    int pages_ = 0;
};

class QtPrinterDevice : public QtPaintingDevice {
public:
    // A device on printer, set up for its job; without one, on the "PDF"
    // printer with the paper and orientation of mode, writing into pdfFolder.
    // With a collector, documents go into its file instead. The collector
    // outlives the device.
    QtPrinterDevice(std::unique_ptr<QPrinter> printer, const DeviceMode& mode, QString pdfFolder,
                    QtPdfCollector* collector);
    ~QtPrinterDevice() override;

    bool BeginDoc(std::string_view title) override;
    bool NewPage() override;
    bool EndDoc() override;
    void Abort() override;
    bool Aborted() const override { return aborted_; }

    int PageWidth() const override;
    int PageHeight() const override;
    int ResolutionX() const override { return resolution_; }
    int ResolutionY() const override { return resolution_; }

    // From now on documents are recorded as pages of the preview instead:
    // into the recorder of a job series, which outlives the device, or into
    // one of the device's own that shows each document as it ends.
    void RecordInto(QtPageRecorder* series);
    void RecordOwn();
    bool Recording() const { return recorder_ != nullptr; }

    // The file the last document of the "PDF" printer went to.
    const QString& LastPdfFile() const { return pdfFile_; }

private:
    // The same image object for the same picture: stored once in a PDF file.
    QImage ImageOf(const Picture& picture) override { return images_.Of(picture); }
    // The file documents go to on the "PDF" printer: the given collector's,
    // else the device's own one for the document in progress.
    QtPdfCollector* Pdf() const { return collector_ ? collector_ : ownPdf_.get(); }
    QSize BodyPixels() const;

    QString pdfFolder_;
    QtPdfCollector* collector_;
    QtPageRecorder* recorder_ = nullptr;
    std::unique_ptr<QtPageRecorder> ownRecorder_;
    QPageLayout layout_;
    int resolution_ = 600;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QtPdfCollector> ownPdf_;
    QPainter ownPainter_;
    QString pdfFile_;
    bool aborted_ = false;
    QtImageCache images_;
};

// A file name for a document titled title (1252) printed at the time stamp:
// the title made one file-name part that every disk takes (FileNamePart,
// "utskrift" when nothing is left of it), a blank and the stamp, ".pdf".
QString PdfFileName(std::string_view title, const QString& stamp);

}  // namespace bv::qtprint
