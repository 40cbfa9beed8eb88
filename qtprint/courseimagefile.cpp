/*
 * Saves a course image without a window: the image draws itself on an in-memory surface of its own
 * size, and that picture is then written to the file. A failure of either step ends in false with
 * its reason in error.
 */
#include "qtprint/courseimagefile.h"

#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <memory>

#include "qtprint/qtimagedevice.h"
#include "qtprint/qtprinterport.h"

namespace {

QString NameOf(const NativePath& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.Bytes()));
}

}  // namespace

bool CourseImageNameKnown(std::string_view name) {
    return PictureFormatOf(QString::fromUtf8(name.data(), qsizetype(name.size()))) !=
           PictureFormat::Unknown;
}

bool SaveCourseImage(CourseImage& image, const NativePath& path, std::string& error) {
    // Declared before the surface so that it outlives it; Qt needs a QGuiApplication for drawing
    // text.
    std::unique_ptr<QGuiApplication> app = OffscreenApplication();
    QtImageDevice surface(image.Width(), image.Height());
    if (!image.Draw(surface)) {
        error = "the picture could not be drawn";
        return false;
    }
    QString why;
    if (SavePicture(surface.Image(), NameOf(path), why)) return true;
    error = why.toStdString();
    return false;
}
