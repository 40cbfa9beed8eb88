#include "qtprint/qtimagedevice.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include "foundation/replacingfile.h"
#include "qtprint/pdfsink.h"

namespace {

// Dots per metre of 96 dots per inch (Qt rounds it back to 96).
constexpr int DotsPerMetre = 3780;
constexpr int JpegQuality = 90;

}  // namespace

QtImageDevice::QtImageDevice(int width, int height)
    : image_(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32) {
    image_.setDotsPerMeterX(DotsPerMetre);
    image_.setDotsPerMeterY(DotsPerMetre);
    image_.fill(Qt::white);
}

QtImageDevice::~QtImageDevice() {
    if (painter_.isActive()) painter_.end();
}

bool QtImageDevice::BeginDoc(std::string_view) {
    if (painter_.isActive() || !painter_.begin(&image_)) return false;
    aborted_ = false;
    image_.fill(Qt::white);
    PaintWith(&painter_);
    return true;
}

bool QtImageDevice::EndDoc() {
    if (!painter_.isActive()) return false;
    PaintWith(nullptr);
    return painter_.end();
}

void QtImageDevice::Abort() {
    if (!painter_.isActive()) return;
    aborted_ = true;
    PaintWith(nullptr);
    painter_.end();
    image_.fill(Qt::white);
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, JpegQuality)) {
        error = QStringLiteral("Bilden kunde inte göras som %1: %2").arg(format, path);
        return false;
    }
    // Written whole or not at all: a file that was there stays until the new one is complete.
    int err = 0;
    if (!ReplaceFileWith(NativePath::FromSystem(path.toUtf8().toStdString()), bytes.toStdString(),
                         err)) {
        error = QStringLiteral("Bilden kunde inte sparas (%1): %2").arg(FileErrorReason(err), path);
        return false;
    }
    return true;
}
