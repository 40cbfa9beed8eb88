/*
 * Saves a course image by one of two paths, chosen from the extension of the file name. Pixel
 * formats are drawn on a raster surface and handed to SavePicture. SVG and PDF are drawn through
 * DrawOn into a byte array in memory, which goes to ReplacePictureFile only when the drawing
 * succeeded. A failure travels up as false, with a text for the user that SaveCourseImage passes
 * on as UTF-8.
 */
#include "qtprint/courseimagefile.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QSvgGenerator>
#include <memory>

#include "foundation/codepage.h"
#include "foundation/programversion.h"
#include "qtprint/qtdrawingdevice.h"
#include "qtprint/qtimagedevice.h"
#include "qtprint/qtprinterport.h"

namespace bv::qtprint {

namespace {

// PDF pages are measured in points, 72 to the inch: at 96 pixels to the inch a picture 800 pixels
// wide becomes 600 points.
constexpr double PointsPerPixel = 72.0 / QtDrawingDevice::Dpi;

QString NameOf(const NativePath& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.Bytes()));
}

QString FromView(std::string_view name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString TitleOf(CourseImage& image) {
    return QString::fromStdString(Cp1252ToUtf8(image.Track().Bana.View()));
}

// The dpi sets only how many dots a monochrome picture gets; coordinates stay display pixels
// whatever it is.
bool DrawOn(CourseImage& image, QPaintDevice& target, int dpi, QString& error) {
    QtDrawingDevice surface(target, image.Width(), image.Height(), dpi);
    if (image.Draw(surface)) return true;
    error = QStringLiteral("Bilden kunde inte ritas");
    return false;
}

bool SvgBytes(CourseImage& image, int dpi, QByteArray& bytes, QString& error) {
    // Declared before the generator and so destroyed after it: the generator never outlives the
    // device it writes to.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(image.Width(), image.Height()));
    // A view box equal to the size makes one unit of the drawing one display pixel.
    svg.setViewBox(QRect(0, 0, image.Width(), image.Height()));
    svg.setResolution(QtDrawingDevice::Dpi);
    svg.setTitle(TitleOf(image));
    svg.setDescription(QString::fromUtf8(ProgramNameAndVersion));
    return DrawOn(image, svg, dpi, error);
}

bool PdfBytes(CourseImage& image, int dpi, QByteArray& bytes, QString& error) {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    QPdfWriter pdf(&buffer);
    pdf.setResolution(QtDrawingDevice::Dpi);
    const QSizeF points(image.Width() * PointsPerPixel, image.Height() * PointsPerPixel);
    // ExactMatch keeps the toolkit from replacing the size with a standard one that is merely
    // close to it.
    pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(TitleOf(image));
    pdf.setCreator(QString::fromUtf8(ProgramNameAndVersion));
    return DrawOn(image, pdf, dpi, error);
}

bool PixelBytes(CourseImage& image, const QString& path, int dpi, QString& error) {
    QtImageDevice surface(image.Width(), image.Height(), dpi);
    // The toolkit gives a null image when the pixels cannot be allocated, so this is tested before
    // anything is drawn.
    if (surface.Image().isNull()) {
        error = QStringLiteral("Bilden blir för stor vid %1 dpi").arg(dpi);
        return false;
    }
    if (!image.Draw(surface)) {
        error = QStringLiteral("Bilden kunde inte ritas");
        return false;
    }
    return SavePicture(surface.Image(), path, error);
}

bool Save(CourseImage& image, const QString& path, int dpi, QString& error) {
    const PictureFormat format = PictureFormatOf(path);
    if (format == PictureFormat::Unknown) {
        error = UnknownPictureFormatText();
        return false;
    }
    if (!IsDrawingFormat(format)) return PixelBytes(image, path, dpi, error);
    QByteArray bytes;
    const bool drawn = format == PictureFormat::Svg ? SvgBytes(image, dpi, bytes, error)
                                                    : PdfBytes(image, dpi, bytes, error);
    if (!drawn) {
        // A buffer that could not be opened returns false without a text; a reason already given
        // by DrawOn is kept.
        if (error.isEmpty()) error = QStringLiteral("Bilden kunde inte göras: %1").arg(path);
        return false;
    }
    return ReplacePictureFile(bytes, path, error);
}

}  // namespace

bool CourseImageNameKnown(std::string_view name) {
    return PictureFormatOf(FromView(name)) != PictureFormat::Unknown;
}

bool CourseImageNameIsDrawing(std::string_view name) {
    return IsDrawingFormat(PictureFormatOf(FromView(name)));
}

bool SaveCourseImage(CourseImage& image, const NativePath& path, int dpi, std::string& error) {
    // Held in a variable until the function returns, so that an application made here lives
    // through both the drawing and the saving.
    std::unique_ptr<QGuiApplication> app = OffscreenApplication();
    QString why;
    if (Save(image, NameOf(path), dpi, why)) return true;
    error = why.toStdString();
    return false;
}

}  // namespace bv::qtprint
