#include "qtprint/qtprinterdevice.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <cerrno>
#include <cmath>
#include <filesystem>

#include "foundation/codepage.h"
#include "foundation/filenamepart.h"
#include "foundation/mymsg.h"
#include "foundation/textpair.h"
#include "foundation/writefailure.h"

namespace bv::qtprint {

namespace {

constexpr int PdfResolution = 600;
// How many names a file in a folder may try: the time, then -2 to -999.
constexpr int FolderNames = 999;

QString FromProgram(std::string_view s) {
    return QString::fromStdString(Cp1252ToUtf8(s));
}

// The page of the "PDF" printer: the paper and orientation of the device
// mode (A4 when the paper is not known), the whole sheet printable.
QPageLayout PdfLayout(const DeviceMode& mode) {
    QPageSize::PageSizeId id = QPageSize::id(mode.Fixed.PaperSize());
    QPageSize size(id == QPageSize::Custom ? QPageSize::A4 : id);
    return QPageLayout(
        size, mode.Fixed.Orientation() == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0));
}

// The status after a PDF file is written, in the windows' language.
constexpr TextPair PdfSaved{"PDF-fil sparad: ", "PDF file saved: "};

void ToStatus(const QString& pdfFile) {
    MyMsg() = ForWindow(PdfSaved) + Utf8ToCp1252(QDir::toNativeSeparators(pdfFile).toStdString());
}

}  // namespace

QString PdfFileName(std::string_view title, const QString& stamp) {
    return FromProgram(FileNamePart(title, "utskrift")) + ' ' + stamp + QStringLiteral(".pdf");
}

QtPdfCollector::QtPdfCollector(QString path) : path_(std::move(path)) {}

// No file is made here; that waits for the first document, whose title names it.
std::unique_ptr<QtPdfCollector> QtPdfCollector::InFolder(QString folder) {
    std::unique_ptr<QtPdfCollector> c(new QtPdfCollector);
    c->folder_ = std::move(folder);
    c->inFolder_ = true;
    return c;
}

QtPdfCollector::~QtPdfCollector() {
    // A collector dropped without Finish still completes its file; after Finish or Discard this
    // call does nothing.
    Finish();
}

void QtPdfCollector::Failed(const QString& path, int error) {
    failed_ = true;
    MyMsg() = Utf8ToCp1252(("PDF-filen kunde inte skrivas (" +
                            QString::fromStdString(WriteFailureReason(error)) +
                            "): " + QDir::toNativeSeparators(path))
                               .toStdString());
}

// The file of a folder's collector: named by the title and the time, with a
// number when one of that name is there already.
QString QtPdfCollector::NameInFolder(int n) const {
    return QDir(folder_).filePath(
        PdfFileName(title_, n == 1 ? stamp_ : stamp_ + QStringLiteral("-%1").arg(n)));
}

bool QtPdfCollector::CreateFile(const QString& title) {
    std::error_code ec;
    std::filesystem::create_directories(folder_.toStdString(), ec);
    if (folder_.isEmpty() || ec) {
        Failed(folder_, folder_.isEmpty() ? ENOENT : ec.value());
        return false;
    }
    title_ = Utf8ToCp1252(title.toStdString());
    stamp_ = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    // The first free name now; the finished file takes the first still free
    // then, as another program may print in the same second.
    for (int n = 1; n <= FolderNames; ++n) {
        path_ = NameInFolder(n);
        struct stat st;
        if (::lstat(path_.toUtf8().constData(), &st) != 0 && errno == ENOENT) break;
    }
    sink_ = std::make_unique<PdfFileSink>(path_);
    if (sink_->Create()) return true;
    Failed(path_, sink_->Error());
    sink_.reset();
    return false;
}

bool QtPdfCollector::Open(const QPageLayout& layout, const QString& title) {
    if (inFolder_) {
        if (!CreateFile(title)) return false;
    } else {
        // The named file is replaced once the new one is whole.
        sink_ = std::make_unique<PdfFileSink>(path_);
        if (!sink_->Create()) {
            Failed(path_, sink_->Error());
            sink_.reset();
            return false;
        }
    }
    writer_ = std::make_unique<QPdfWriter>(sink_.get());
    writer_->setResolution(PdfResolution);
    writer_->setCreator(QStringLiteral("banvimaw32"));
    writer_->setTitle(title);
    writer_->setPageLayout(layout);
    painting_ = painter_.begin(writer_.get());
    if (painting_) return true;
    writer_.reset();
    sink_->Remove();
    Failed(path_, sink_->Error() ? sink_->Error() : EIO);
    sink_.reset();
    return false;
}

bool QtPdfCollector::BeginDocument(const QPageLayout& layout, const QString& title) {
    if (finished_ || failed_) return false;
    if (!writer_) {
        if (!Open(layout, title)) return false;
    } else {
        if (!painting_) return false;
        // Set before newPage so that it applies to the page about to start; an upright and a
        // landscape document can thus share one file.
        writer_->setPageLayout(layout);
        if (!writer_->newPage()) return false;
    }
    ++pages_;
    return true;
}

bool QtPdfCollector::NewPage() {
    if (!painting_ || !writer_->newPage()) return false;
    ++pages_;
    return true;
}

QPagedPaintDevice* QtPdfCollector::Device() {
    return writer_.get();
}

bool QtPdfCollector::Finish() {
    if (finished_) return false;
    finished_ = true;
    if (inFolder_ && !failed_ && !writer_) return true;  // nothing was printed
    bool ok = painting_ && painter_.end();
    painting_ = false;
    writer_.reset();
    if (sink_) {
        if (ok && inFolder_) {
            ok = sink_->CommitToFreeName([this](int n) { return NameInFolder(n); }, FolderNames);
            if (ok) path_ = sink_->Path();
        } else if (ok) {
            ok = sink_->Commit(false);
        }
        if (!ok) {
            Failed(path_, sink_->Error() ? sink_->Error() : EIO);
            sink_->Remove();
        }
        sink_.reset();
    }
    if (ok)
        ToStatus(path_);
    else if (!failed_)
        MyMsg() = Utf8ToCp1252(("ingen utskrift till " + path_).toStdString());
    return ok;
}

// Deletes the whole file, earlier documents included, and leaves the status message as it was.
void QtPdfCollector::Discard() {
    if (finished_) return;
    finished_ = true;
    if (painting_) painter_.end();
    painting_ = false;
    writer_.reset();
    if (sink_) sink_->Remove();
    sink_.reset();
}

QtPrinterDevice::QtPrinterDevice(std::unique_ptr<QPrinter> printer, const DeviceMode& mode,
                                 QString pdfFolder, QtPdfCollector* collector)
    : pdfFolder_(std::move(pdfFolder)), collector_(collector), printer_(std::move(printer)) {
    if (printer_ && !collector_) {
        layout_ = printer_->pageLayout();
        resolution_ = printer_->resolution();
    } else {
        // A collector wins over a printer. Dropping the printer here lets the later methods tell
        // the two apart by testing printer_ alone.
        printer_.reset();
        layout_ = PdfLayout(mode);
        resolution_ = PdfResolution;
    }
}

QtPrinterDevice::~QtPrinterDevice() {
    // A document still open is ended normally and so printed, shown or saved, not aborted.
    if (Printing()) EndDoc();
}

bool QtPrinterDevice::BeginDoc(std::string_view title) {
    if (Printing()) return false;
    aborted_ = false;
    QString t = FromProgram(title);
    if (recorder_) {
        if (!recorder_->BeginDocument(layout_, resolution_, t)) return false;
        PaintWith(recorder_->Painter());
    } else if (printer_) {
        printer_->setDocName(t);
        if (!ownPainter_.begin(printer_.get())) return false;
        PaintWith(&ownPainter_);
    } else {
        // Without a shared collector each document gets a collector, and so a file, of its own.
        if (!collector_) ownPdf_ = QtPdfCollector::InFolder(pdfFolder_);
        if (!Pdf()->BeginDocument(layout_, t)) {
            ownPdf_.reset();
            return false;
        }
        PaintWith(Pdf()->Painter());
        // Read only now because the collector picks the name when its document begins; the copy
        // remains after EndDoc has destroyed the collector.
        if (ownPdf_) pdfFile_ = ownPdf_->Path();
    }
    return true;
}

bool QtPrinterDevice::NewPage() {
    if (!Printing()) return false;
    if (recorder_) {
        // A recorded page is painted anew, its painter without font and pen.
        if (!recorder_->NewPage()) return false;
        PaintWith(recorder_->Painter());
        return true;
    }
    // Printer and PDF keep one painter for all pages, so font and pen carry over and PaintWith is
    // not needed again.
    if (printer_) return printer_->newPage();
    return Pdf()->NewPage();
}

bool QtPrinterDevice::EndDoc() {
    if (!Printing()) return false;
    // Done first because the painter is about to end or be destroyed with its owner; from here on
    // Printing is false.
    PaintWith(nullptr);
    if (recorder_) return recorder_->EndDocument();
    if (printer_) return ownPainter_.end();
    // A collected document ends with its pages; the file is written later.
    if (!ownPdf_) return true;
    const bool ok = ownPdf_->Finish();
    ownPdf_.reset();
    return ok;
}

void QtPrinterDevice::Abort() {
    if (!Printing()) return;
    aborted_ = true;
    PaintWith(nullptr);
    if (recorder_) {
        recorder_->Discard();
        return;
    }
    if (printer_) {
        // Aborted before the painter ends, since ending it would complete the job.
        printer_->abort();
        ownPainter_.end();
        return;
    }
    // A shared collector is left alone, as discarding it would delete the other documents gathered
    // in it.
    if (!ownPdf_) return;
    ownPdf_->Discard();
    ownPdf_.reset();
    pdfFile_.clear();
}

// The printable area in whole device pixels, from its size in millimetres:
// the toolkit's own pixel size goes through whole points, which makes an A4
// body 2.6 pixels narrower at 600 dpi than the sheet, and every right and
// bottom margin that much wider than set.
QSize QtPrinterDevice::BodyPixels() const {
    const QRectF mm = layout_.paintRect(QPageLayout::Millimeter);
    constexpr double MmPerInch = 25.4;
    // An A4 width of 210 mm at 600 dpi is 4960.6 and gives 4960 pixels. The small addition keeps a
    // product that should be whole, such as 600, from falling to 599 through rounding in floating
    // point.
    return QSize(int(std::floor(mm.width() / MmPerInch * resolution_ + 1e-6)),
                 int(std::floor(mm.height() / MmPerInch * resolution_ + 1e-6)));
}

int QtPrinterDevice::PageWidth() const {
    return BodyPixels().width();
}

int QtPrinterDevice::PageHeight() const {
    return BodyPixels().height();
}

// The series belongs to the caller and must outlive its use here; null ends recording and sends
// documents to the printer or PDF again.
void QtPrinterDevice::RecordInto(QtPageRecorder* series) {
    ownRecorder_.reset();
    recorder_ = series;
}

void QtPrinterDevice::RecordOwn() {
    // Passing true shows each document as it ends. Layout and resolution stay those of the
    // constructor, so the recorded pages match what the device would have printed.
    ownRecorder_ = std::make_unique<QtPageRecorder>(true);
    recorder_ = ownRecorder_.get();
}

}  // namespace bv::qtprint
