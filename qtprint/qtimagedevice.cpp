#include "qtprint/qtimagedevice.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <cstdint>

#include "foundation/replacingfile.h"
#include "foundation/writefailure.h"

namespace bv::qtprint {

namespace {

constexpr double MetresPerInch = 0.0254;
constexpr int JpegQuality = 90;
// Qt's PNG writer takes a quality for a compression level (90 would mean
// none at all); -1 is zlib's default level.
constexpr int PngDefaultCompression = -1;

int DotsPerMetre(int dpi) {
    return int(dpi / MetresPerInch + 0.5);
}

// Pixels of n display pixels at dpi.
int PixelsAt(int n, int dpi) {
    const int64_t v = (int64_t(n > 0 ? n : 1) * dpi + QtImageDevice::Dpi - 1) / QtImageDevice::Dpi;
    return v > INT32_MAX ? 0 : int(v);
}

void MarkResolution(QImage& image, int dpi) {
    image.setDotsPerMeterX(DotsPerMetre(dpi));
    image.setDotsPerMeterY(DotsPerMetre(dpi));
}

}  // namespace

QtImageDevice::QtImageDevice(int width, int height, int dpi)
    : QtOnePageDevice(width, height),
      dpi_(dpi > 0 ? dpi : Dpi),
      image_(PixelsAt(PageWidth(), dpi_), PixelsAt(PageHeight(), dpi_), QImage::Format_RGB32) {
    if (image_.isNull()) return;
    MarkResolution(image_, Dpi);
    image_.fill(Qt::white);
}

void QtImageDevice::Starting() {
    // Fonts are sized by the image's resolution: display resolution while
    // drawing, the real one once the picture is done.
    MarkResolution(image_, Dpi);
}

void QtImageDevice::Started(QPainter& painter) {
    image_.fill(Qt::white);
    painter.scale(double(dpi_) / Dpi, double(dpi_) / Dpi);
}

void QtImageDevice::Ended(bool aborted) {
    if (aborted)
        image_.fill(Qt::white);
    else
        MarkResolution(image_, dpi_);
}

PictureFormat PictureFormatOf(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png")) return PictureFormat::Png;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return PictureFormat::Jpeg;
    if (ext == QLatin1String("bmp")) return PictureFormat::Bmp;
    if (ext == QLatin1String("svg")) return PictureFormat::Svg;
    if (ext == QLatin1String("pdf")) return PictureFormat::Pdf;
    return PictureFormat::Unknown;
}

QString UnknownPictureFormatText() {
    return QStringLiteral(
        "Okänd bildtyp: välj ett filnamn som slutar på .jpg, .png, .bmp, .svg eller .pdf");
}

bool SavePicture(const QImage& image, const QString& path, QString& error) {
    const char* format = nullptr;
    int quality = -1;
    switch (PictureFormatOf(path)) {
        case PictureFormat::Png:
            format = "PNG";
            quality = PngDefaultCompression;
            break;
        case PictureFormat::Jpeg:
            format = "JPEG";
            quality = JpegQuality;
            break;
        case PictureFormat::Bmp:
            format = "BMP";
            break;
        case PictureFormat::Svg:
        case PictureFormat::Pdf:
        case PictureFormat::Unknown:
            error = UnknownPictureFormatText();
            return false;
    }
    // A sheet is black on white with grey edges of its letters: one byte a
    // pixel holds it whole.
    const QImage stored =
        image.allGray() ? image.convertToFormat(QImage::Format_Grayscale8) : image;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
        !stored.save(&buffer, format, quality)) {
        error = QStringLiteral("Bilden kunde inte göras som %1: %2").arg(format, path);
        return false;
    }
    return ReplacePictureFile(bytes, path, error);
}

bool ReplacePictureFile(const QByteArray& bytes, const QString& path, QString& error) {
    // Written whole or not at all: a file that was there stays until the new one is complete.
    int err = 0;
    if (!ReplaceFileWith(NativePath::FromSystem(QFile::encodeName(path).toStdString()),
                         bytes.toStdString(), err)) {
        error = QStringLiteral("Bilden kunde inte sparas (%1): %2")
                    .arg(QString::fromStdString(WriteFailureReason(err)), path);
        return false;
    }
    return true;
}

}  // namespace bv::qtprint
