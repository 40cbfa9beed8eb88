#include "qtprint/qtprinterdevice.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "qtprint/qtfont.h"

namespace {

constexpr int PdfResolution = 600;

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

void ToStatus(const QString& pdfFile) {
    MyMsg() = Utf8ToCp1252(("PDF-fil sparad: " + QDir::toNativeSeparators(pdfFile)).toStdString());
}

}  // namespace

QString PdfFileName(std::string_view title, const QString& stamp) {
    QString safe;
    for (QChar c : FromProgram(title)) {
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) c = '_';
        // A dot only between other characters, and never two in a row.
        if (c == '.' && (safe.isEmpty() || safe.endsWith('.') || safe.endsWith(' '))) continue;
        safe += c;
    }
    while (safe.endsWith('.') || safe.endsWith(' ')) safe.chop(1);
    safe = safe.trimmed();
    if (safe.isEmpty()) safe = QStringLiteral("utskrift");
    if (safe.size() > 100) safe.truncate(100);
    return safe + ' ' + stamp + QStringLiteral(".pdf");
}

QtPdfCollector::QtPdfCollector(QString path) : path_(std::move(path)) {}

std::unique_ptr<QtPdfCollector> QtPdfCollector::InFolder(QString folder) {
    std::unique_ptr<QtPdfCollector> c(new QtPdfCollector);
    c->folder_ = std::move(folder);
    c->inFolder_ = true;
    return c;
}

QtPdfCollector::~QtPdfCollector() {
    Finish();
}

void QtPdfCollector::Failed(const QString& path, int error) {
    failed_ = true;
    MyMsg() = Utf8ToCp1252(("PDF-filen kunde inte skrivas (" + FileErrorReason(error) +
                            "): " + QDir::toNativeSeparators(path))
                               .toStdString());
}

// The file of a folder's collector: named by the title and the time, with a
// number when one of that name is there already.
bool QtPdfCollector::CreateFile(const QString& title) {
    std::error_code ec;
    std::filesystem::create_directories(folder_.toStdString(), ec);
    if (folder_.isEmpty() || ec) {
        Failed(folder_, folder_.isEmpty() ? ENOENT : ec.value());
        return false;
    }
    const QDir dir(folder_);
    const std::string t = Utf8ToCp1252(title.toStdString());
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    for (int n = 1; n < 1000; ++n) {
        path_ = dir.filePath(PdfFileName(t, n == 1 ? stamp : stamp + QStringLiteral("-%1").arg(n)));
        sink_ = std::make_unique<PdfFileSink>(path_);
        if (sink_->Create()) return true;
        if (sink_->Error() != EEXIST) break;
    }
    Failed(path_, sink_->Error());
    sink_.reset();
    return false;
}

bool QtPdfCollector::Open(const QPageLayout& layout, const QString& title) {
    if (inFolder_) {
        if (!CreateFile(title)) return false;
    } else {
        sink_ = std::make_unique<PdfFileSink>(path_);
        // The named file is replaced, as a file written anew is.
        ::unlink(path_.toUtf8().constData());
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
        ok = sink_->Commit() && ok;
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
        printer_.reset();
        layout_ = PdfLayout(mode);
        resolution_ = PdfResolution;
    }
    qfont_ = ToQFont(font_);
}

QtPrinterDevice::~QtPrinterDevice() {
    if (painter_) EndDoc();
}

bool QtPrinterDevice::BeginDoc(std::string_view title) {
    if (painter_) return false;
    aborted_ = false;
    QString t = FromProgram(title);
    if (recorder_) {
        if (!recorder_->BeginDocument(layout_, resolution_, t)) return false;
        painter_ = recorder_->Painter();
    } else if (printer_) {
        printer_->setDocName(t);
        if (!ownPainter_.begin(printer_.get())) return false;
        painter_ = &ownPainter_;
    } else {
        if (!collector_) ownPdf_ = QtPdfCollector::InFolder(pdfFolder_);
        if (!Pdf()->BeginDocument(layout_, t)) {
            ownPdf_.reset();
            return false;
        }
        painter_ = Pdf()->Painter();
        if (ownPdf_) pdfFile_ = ownPdf_->Path();
    }
    ApplyFont();
    SetPen(penColor_, penWidth_);
    return true;
}

bool QtPrinterDevice::NewPage() {
    if (!painter_) return false;
    if (recorder_) {
        if (!recorder_->NewPage()) return false;
        painter_ = recorder_->Painter();
        ApplyFont();
        SetPen(penColor_, penWidth_);
        return true;
    }
    if (printer_) return printer_->newPage();
    return Pdf()->NewPage();
}

bool QtPrinterDevice::EndDoc() {
    if (!painter_) return false;
    painter_ = nullptr;
    if (recorder_) return recorder_->EndDocument();
    if (printer_) return ownPainter_.end();
    // A collected document ends with its pages; the file is written later.
    if (!ownPdf_) return true;
    const bool ok = ownPdf_->Finish();
    ownPdf_.reset();
    return ok;
}

void QtPrinterDevice::Abort() {
    if (!painter_) return;
    aborted_ = true;
    painter_ = nullptr;
    if (recorder_) {
        recorder_->Discard();
        return;
    }
    if (printer_) {
        printer_->abort();
        ownPainter_.end();
        return;
    }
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
    return QSize(int(std::floor(mm.width() / MmPerInch * resolution_ + 1e-6)),
                 int(std::floor(mm.height() / MmPerInch * resolution_ + 1e-6)));
}

int QtPrinterDevice::PageWidth() const {
    return BodyPixels().width();
}

int QtPrinterDevice::PageHeight() const {
    return BodyPixels().height();
}

void QtPrinterDevice::SetFont(const FontDesc& font) {
    font_ = font;
    qfont_ = ToQFont(font);
    ApplyFont();
}

void QtPrinterDevice::ApplyFont() {
    if (painter_) painter_->setFont(qfont_);
}

QFontMetrics QtPrinterDevice::Measure() const {
    return painter_ ? QFontMetrics(qfont_, painter_->device()) : QFontMetrics(qfont_);
}

bool QtPrinterDevice::Metrics(DeviceFontMetrics& out) const {
    if (!painter_) return false;
    QFontMetrics fm = Measure();
    out.Height = fm.height();
    out.Descent = fm.descent();
    out.ExternalLeading = fm.leading() > 0 ? fm.leading() : 0;
    out.AverageCharWidth = fm.averageCharWidth();
    return true;
}

DeviceExtent QtPrinterDevice::TextExtent(std::string_view text) const {
    if (!painter_) return {};
    QFontMetrics fm = Measure();
    return {fm.horizontalAdvance(FromProgram(text)), fm.height()};
}

void QtPrinterDevice::TextOut(int x, int y, std::string_view text) {
    if (!painter_ || text.empty()) return;
    QPen linePen = painter_->pen();
    painter_->setPen(ToQColor(font_.Color));
    painter_->drawText(x, y + Measure().ascent(), FromProgram(text));
    painter_->setPen(linePen);
}

void QtPrinterDevice::WriteAtPen(std::string_view text) {
    TextOut(penX_, penY_, text);
    penX_ += TextExtent(text).Width;
}

void QtPrinterDevice::SetPen(uint32_t color, int width) {
    penColor_ = color;
    penWidth_ = width;
    if (!painter_) return;
    if (width <= 0) {
        painter_->setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(color));
    pen.setWidth(width);
    pen.setStyle(Qt::SolidLine);
    painter_->setPen(pen);
}

void QtPrinterDevice::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void QtPrinterDevice::LineTo(int x, int y) {
    if (painter_ && penWidth_ > 0) painter_->drawLine(penX_, penY_, x, y);
    MoveTo(x, y);
}

void QtPrinterDevice::Rectangle(int x1, int y1, int x2, int y2) {
    if (!painter_ || penWidth_ <= 0) return;
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

QImage ToQImage(const Picture& picture) {
    if (!picture.Valid()) return QImage();
    const int w = picture.Width, h = picture.Height;
    if (picture.Monochrome) {
        QImage img(w, h, QImage::Format_Mono);
        img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        const int rowBytes = picture.RowBytes();
        for (int y = 0; y < h; ++y)
            std::memcpy(img.scanLine(y), picture.Bits.data() + size_t(y) * size_t(rowBytes),
                        size_t(rowBytes));
        return img;
    }
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = 0xFF000000u | picture.Pixels[size_t(y) * size_t(w) + size_t(x)];
    }
    return img;
}

void QtPrinterDevice::StretchPicture(int x1, int y1, int x2, int y2, const Picture& picture) {
    if (!painter_ || x2 <= x1 || y2 <= y1) return;
    // The same image object for the same picture: stored once in a PDF file.
    const QImage img = images_.Of(picture);
    if (img.isNull()) return;
    painter_->save();
    // Dots of a monochrome picture stay sharp; photographs are smoothed.
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, !picture.Monochrome);
    // Without the hint the PDF writer stores a black-and-white picture as a
    // JPEG, blurring the dots of every symbol.
    painter_->setRenderHint(QPainter::LosslessImageRendering, picture.Monochrome);
    painter_->drawImage(QRect(x1, y1, x2 - x1, y2 - y1), img);
    painter_->restore();
}

void QtPrinterDevice::RecordInto(QtPageRecorder* series) {
    ownRecorder_.reset();
    recorder_ = series;
}

void QtPrinterDevice::RecordOwn() {
    ownRecorder_ = std::make_unique<QtPageRecorder>(true);
    recorder_ = ownRecorder_.get();
}
