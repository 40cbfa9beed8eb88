#include "qtprint/qtpicturereader.h"

#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "foundation/regularfile.h"

namespace bv::qtprint {

namespace {
// The largest picture read: a page-sized photograph at print resolution.
constexpr qint64 MaxPixels = 80LL * 1000 * 1000;
}  // namespace

bool QtPictureReader::ReadPicture(const NativePath& path, Picture& out) {
    // Only a plain file is read: a pipe would hold the print up forever.
    int err = 0;
    const int fd = OpenRegularFile(path, err);
    if (fd < 0) return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPixels) return false;
    QImage img = reader.read();
    if (img.isNull()) return false;
    // Transparent parts print as the white paper they lie on.
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, img);
    }
    out = ColourBitmap(flat.width(), flat.height());
    for (int y = 0; y < flat.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
        for (int x = 0; x < flat.width(); ++x)
            out.Pixels[size_t(y) * size_t(out.Width) + size_t(x)] = line[x] & 0xFFFFFFu;
    }
    return true;
}

void InstallQtPictureReader() {
    static QtPictureReader reader;
    SetPictureReaderPort(&reader);
}

}  // namespace bv::qtprint
