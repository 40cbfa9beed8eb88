/*
 * Keeps font, pen and pen position as the device's own state and turns each drawing call into
 * QPainter calls. The state can be set with no painter; PaintWith applies it once a document lends
 * one, while drawing and measuring do nothing until then. Program text passes through FromProgram
 * before it is measured or drawn, and pictures go through ImageOf, which a subclass may override,
 * to DrawPictureImage.
 */
#include "qtprint/qtpaintingdevice.h"

#include <QPen>
#include <cstring>

#include "foundation/codepage.h"
#include "qtprint/qtfont.h"

namespace bv::qtprint {

namespace {

QString FromProgram(std::string_view s) {
    return QString::fromStdString(Cp1252ToUtf8(s));
}

}  // namespace

QtPaintingDevice::QtPaintingDevice() : qfont_(ToQFont(font_)) {}

void QtPaintingDevice::PaintWith(QPainter* painter) {
    painter_ = painter;
    if (!painter_) return;
    // A newly begun painter has default font and pen, so the values kept here are set again.
    painter_->setFont(qfont_);
    SetPen(penColor_, penWidth_);
}

void QtPaintingDevice::SetFont(const FontDesc& font) {
    font_ = font;
    qfont_ = ToQFont(font);
    if (painter_) painter_->setFont(qfont_);
}

bool QtPaintingDevice::Metrics(DeviceFontMetrics& out) const {
    if (!painter_) return false;
    const QFontMetrics fm = Measure();
    out.Height = fm.height();
    out.Descent = fm.descent();
    out.ExternalLeading = fm.leading() > 0 ? fm.leading() : 0;
    out.AverageCharWidth = fm.averageCharWidth();
    return true;
}

DeviceExtent QtPaintingDevice::TextExtent(std::string_view text) const {
    if (!painter_) return {};
    const QFontMetrics fm = Measure();
    return {fm.horizontalAdvance(FromProgram(text)), fm.height()};
}

void QtPaintingDevice::TextOut(int x, int y, std::string_view text) {
    if (!painter_ || text.empty()) return;
    // Text has the font's colour; the pen of the lines stays as it was.
    const QPen linePen = painter_->pen();
    painter_->setPen(ToQColor(font_.Color));
    // drawText takes the baseline while y is the top of the text: with an ascent of 12, y = 100
    // draws at 112.
    painter_->drawText(x, y + Measure().ascent(), FromProgram(text));
    painter_->setPen(linePen);
}

void QtPaintingDevice::WriteAtPen(std::string_view text) {
    TextOut(penX_, penY_, text);
    // Only x advances. Without a painter the extent is zero and the pen stays put.
    penX_ += TextExtent(text).Width;
}

void QtPaintingDevice::SetPen(uint32_t color, int width) {
    penColor_ = color;
    penWidth_ = width;
    if (!painter_) return;
    // A QPen of width 0 would still draw a one-pixel line, so no width has to mean NoPen.
    if (width <= 0) {
        painter_->setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(color));
    pen.setWidth(width);
    pen.setStyle(Qt::SolidLine);
    painter_->setPen(pen);
}

void QtPaintingDevice::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void QtPaintingDevice::LineTo(int x, int y) {
    if (painter_ && penWidth_ > 0) painter_->drawLine(penX_, penY_, x, y);
    // The position moves even when no line is drawn, so a chain of LineTo calls keeps its place.
    MoveTo(x, y);
}

void QtPaintingDevice::Rectangle(int x1, int y1, int x2, int y2) {
    if (!painter_ || penWidth_ <= 0) return;
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

QImage QtPaintingDevice::ImageOf(const Picture& picture) {
    return ToQImage(picture);
}

void QtPaintingDevice::StretchPicture(int x1, int y1, int x2, int y2, const Picture& picture) {
    // x2 and y2 lie just outside the picture: 10 to 30 is 20 pixels wide. An empty or reversed box
    // draws nothing.
    if (!painter_ || x2 <= x1 || y2 <= y1) return;
    DrawPictureImage(QRect(x1, y1, x2 - x1, y2 - y1), ImageOf(picture), picture.Monochrome);
}

void QtPaintingDevice::DrawPictureImage(const QRect& target, const QImage& img, bool monochrome) {
    if (!painter_ || img.isNull()) return;
    // Keeps the hints and the black pen set below from reaching later lines and text.
    painter_->save();
    // Dots of a monochrome picture stay sharp; photographs are smoothed.
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, !monochrome);
    // Without the hint the PDF writer stores a black-and-white picture as a
    // JPEG, blurring the dots of every symbol; other surfaces ignore it.
    painter_->setRenderHint(QPainter::LosslessImageRendering, monochrome);
    // A surface that keeps a black-and-white picture as a mask paints it
    // with the pen; the dots are black whatever line was drawn last.
    if (monochrome) painter_->setPen(Qt::black);
    painter_->drawImage(target, img);
    painter_->restore();
}

QImage ToQImage(const Picture& picture) {
    if (!picture.Valid()) return QImage();
    const int w = picture.Width, h = picture.Height;
    if (picture.Monochrome) {
        QImage img(w, h, QImage::Format_Mono);
        // Index 0 is white and 1 black, so a set bit is a black dot.
        img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        const int rowBytes = picture.RowBytes();
        // Copied row by row because QImage pads its scan lines to four bytes: source rows of 2
        // bytes land 4 apart.
        for (int y = 0; y < h; ++y)
            std::memcpy(img.scanLine(y), picture.Bits.data() + size_t(y) * size_t(rowBytes),
                        size_t(rowBytes));
        return img;
    }
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // Format_RGB32 wants the top byte at 0xFF, so 0x00112233 is stored as 0xFF112233.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = 0xFF000000u | picture.Pixels[size_t(y) * size_t(w) + size_t(x)];
    }
    return img;
}

}  // namespace bv::qtprint
