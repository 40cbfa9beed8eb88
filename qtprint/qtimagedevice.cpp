#include "qtprint/qtimagedevice.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPen>
#include <QSaveFile>

#include "foundation/codepage.h"
#include "qtprint/qtfont.h"
#include "qtprint/qtprinterdevice.h"

namespace {

// Dots per metre of 96 dots per inch (Qt rounds it back to 96).
constexpr int DotsPerMetre = 3780;
constexpr int JpegQuality = 90;

QString FromProgram(std::string_view s) {
    return QString::fromStdString(Cp1252ToUtf8(s));
}

}  // namespace

QtImageDevice::QtImageDevice(int width, int height)
    : image_(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32) {
    image_.setDotsPerMeterX(DotsPerMetre);
    image_.setDotsPerMeterY(DotsPerMetre);
    image_.fill(Qt::white);
    qfont_ = ToQFont(font_);
}

QtImageDevice::~QtImageDevice() {
    if (painter_.isActive()) painter_.end();
}

bool QtImageDevice::BeginDoc(std::string_view) {
    if (painter_.isActive() || !painter_.begin(&image_)) return false;
    aborted_ = false;
    image_.fill(Qt::white);
    painter_.setFont(qfont_);
    SetPen(penColor_, penWidth_);
    return true;
}

bool QtImageDevice::EndDoc() {
    return painter_.isActive() && painter_.end();
}

void QtImageDevice::Abort() {
    if (!painter_.isActive()) return;
    aborted_ = true;
    painter_.end();
    image_.fill(Qt::white);
}

void QtImageDevice::SetFont(const FontDesc& font) {
    font_ = font;
    qfont_ = ToQFont(font);
    if (painter_.isActive()) painter_.setFont(qfont_);
}

bool QtImageDevice::Metrics(DeviceFontMetrics& out) const {
    if (!painter_.isActive()) return false;
    QFontMetrics fm(qfont_, &image_);
    out.Height = fm.height();
    out.Descent = fm.descent();
    out.ExternalLeading = fm.leading() > 0 ? fm.leading() : 0;
    out.AverageCharWidth = fm.averageCharWidth();
    return true;
}

DeviceExtent QtImageDevice::TextExtent(std::string_view text) const {
    if (!painter_.isActive()) return {};
    QFontMetrics fm(qfont_, &image_);
    return {fm.horizontalAdvance(FromProgram(text)), fm.height()};
}

void QtImageDevice::TextOut(int x, int y, std::string_view text) {
    if (!painter_.isActive() || text.empty()) return;
    const QPen linePen = painter_.pen();
    painter_.setPen(ToQColor(font_.Color));
    painter_.drawText(x, y + QFontMetrics(qfont_, &image_).ascent(), FromProgram(text));
    painter_.setPen(linePen);
}

void QtImageDevice::WriteAtPen(std::string_view text) {
    TextOut(penX_, penY_, text);
    penX_ += TextExtent(text).Width;
}

void QtImageDevice::SetPen(uint32_t color, int width) {
    penColor_ = color;
    penWidth_ = width;
    if (!painter_.isActive()) return;
    if (width <= 0) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(color));
    pen.setWidth(width);
    painter_.setPen(pen);
}

void QtImageDevice::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void QtImageDevice::LineTo(int x, int y) {
    if (painter_.isActive() && penWidth_ > 0) painter_.drawLine(penX_, penY_, x, y);
    MoveTo(x, y);
}

void QtImageDevice::Rectangle(int x1, int y1, int x2, int y2) {
    if (!painter_.isActive() || penWidth_ <= 0) return;
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void QtImageDevice::StretchPicture(int x1, int y1, int x2, int y2, const Picture& picture) {
    if (!painter_.isActive() || x2 <= x1 || y2 <= y1) return;
    const QImage img = ToQImage(picture);
    if (img.isNull()) return;
    painter_.save();
    // Dots of a symbol stay sharp.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, !picture.Monochrome);
    painter_.drawImage(QRect(x1, y1, x2 - x1, y2 - y1), img);
    painter_.restore();
}

PictureFormat PictureFormatOf(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png")) return PictureFormat::Png;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return PictureFormat::Jpeg;
    if (ext == QLatin1String("bmp")) return PictureFormat::Bmp;
    return PictureFormat::Unknown;
}

bool SavePicture(const QImage& image, const QString& path, QString& error) {
    const char* format = nullptr;
    switch (PictureFormatOf(path)) {
        case PictureFormat::Png:
            format = "PNG";
            break;
        case PictureFormat::Jpeg:
            format = "JPEG";
            break;
        case PictureFormat::Bmp:
            format = "BMP";
            break;
        case PictureFormat::Unknown:
            error = QStringLiteral(
                "Okänd bildtyp: välj ett filnamn som slutar på .jpg, .png eller .bmp");
            return false;
    }
    // Written whole or not at all: a file that was there stays until the new one is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format, JpegQuality) ||
        !file.commit()) {
        error = QStringLiteral("Bilden kunde inte sparas (%1): %2").arg(file.errorString(), path);
        file.cancelWriting();
        return false;
    }
    return true;
}
