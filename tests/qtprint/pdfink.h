#pragma once
// Where a printed PDF page has ink: the page rendered in grey by pdftoppm at
// a known resolution, and the first and last inked row and column of it.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

// Page page (1-based) of file rendered at dpi in 8-bit grey; a null image when
// pdftoppm is missing or fails.
inline QImage RenderGrey(const QString& file, int page, int dpi) {
    QTemporaryDir dir;
    if (!dir.isValid()) return QImage();
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString n = QString::number(page);
    QProcess p;
    p.start(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
         n, QStringLiteral("-l"), n, QStringLiteral("-singlefile"), file, prefix});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The smallest rectangle holding every pixel darker than mid-grey; an empty
// one for a blank page.
inline QRect InkBounds(const QImage& grey) {
    int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (row[x] >= 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
