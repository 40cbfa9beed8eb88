#pragma once
// The drawing half of the printer device interface over a QPainter: the font
// and pen state and every drawing and measuring operation, shared by the
// devices of the toolkit. A subclass owns the document (its start, pages, end
// and abort, the page size and resolution) and hands over the painter of the
// document in progress; the font metrics are those of that painter's surface.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "printing/engine/device.h"
#include "qtprint/layer.h"

namespace bv::qtprint {

class QtPaintingDevice : public PrinterDevice {
public:
    bool Printing() const override { return painter_ != nullptr; }

    void SetFont(const FontDesc& font) override;
    FontDesc Font() const override { return font_; }
    bool Metrics(DeviceFontMetrics& out) const override;
    DeviceExtent TextExtent(std::string_view text) const override;
    void TextOut(int x, int y, std::string_view text) override;
    void WriteAtPen(std::string_view text) override;

    void SetPen(uint32_t color, int width) override;
    int PenWidth() const override { return penWidth_; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    int PenX() const override { return penX_; }
    int PenY() const override { return penY_; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void StretchPicture(int x1, int y1, int x2, int y2, const Picture& picture) override;

protected:
    QtPaintingDevice();

    // Draws with painter from now on, with the device's font and pen; null
    // when no document is in progress (nothing is drawn or measured then).
    // The painter is the subclass's and stays active while it is set.
    void PaintWith(QPainter* painter);
    // The toolkit image picture is drawn from.
    virtual QImage ImageOf(const Picture& picture);
    // Draws img stretched over target: a monochrome one dot for dot, sharp
    // and lossless, anything else smoothed.
    void DrawPictureImage(const QRect& target, const QImage& img, bool monochrome);

private:
    // Only ever asked with a painter set: without a document there are no
    // metrics, so the surface measured is always the painter's.
    QFontMetrics Measure() const { return QFontMetrics(qfont_, painter_->device()); }

    QPainter* painter_ = nullptr;
    FontDesc font_;
    QFont qfont_;
    uint32_t penColor_ = 0;
    int penWidth_ = 1;
    int penX_ = 0, penY_ = 0;
};

// The toolkit image of a picture: a monochrome one as a one-bit image, black
// on white; a colour one as 32-bit RGB. A null image for an invalid picture.
QImage ToQImage(const Picture& picture);

}  // namespace bv::qtprint
