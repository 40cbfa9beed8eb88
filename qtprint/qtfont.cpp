#include "qtprint/qtfont.h"

#include <QFontMetricsF>
#include <cmath>

#include "foundation/codepage.h"

namespace bv::qtprint {

namespace {

// Points of a font whose character height is px pixels at display resolution.
double PointsOfPixels(double px) {
    return px * 72.0 / FontDisplayDpi;
}

}  // namespace

QFont ToQFont(const FontRecord& rec) {
    FontDesc desc;
    ApplyFontRecord(rec, desc);
    return ToQFont(desc);
}

QFont ToQFont(const FontDesc& desc) {
    QFont f(QString::fromStdString(Cp1252ToUtf8(desc.Face)));
    f.setBold(desc.Style & FontBold);
    f.setItalic(desc.Style & FontItalic);
    f.setUnderline(desc.Style & FontUnderline);
    f.setStrikeOut(desc.Style & FontStrikeOut);
    if (desc.Pitch == PitchFixed) {
        f.setFixedPitch(true);
        f.setStyleHint(QFont::Monospace);
    }
    double points;
    if (desc.Height < 0 && desc.Height == -MulDivRound(desc.Size, FontDisplayDpi, 72)) {
        // The height is the whole-pixel image of the point size: the size is exact.
        points = desc.Size;
    } else if (desc.Height < 0) {
        points = PointsOfPixels(-desc.Height);
    } else if (desc.Height > 0) {
        // The cell holds the font's leading above the characters: measure the
        // ratio of cell to em once at a large size.
        QFont probe(f);
        probe.setPixelSize(1000);
        double cell = QFontMetricsF(probe).height();
        points = PointsOfPixels(desc.Height * (cell > 0 ? 1000.0 / cell : 1.0));
    } else {
        points = desc.Size != 0 ? std::abs(desc.Size) : 12;
    }
    f.setPointSizeF(points > 0 ? points : 1);
    return f;
}

FontDesc FromQFont(const QFont& font, uint32_t color) {
    FontDesc d;
    d.Face = Utf8ToCp1252(font.family().toStdString());
    d.Color = color;
    if (font.pointSizeF() > 0)
        d.SetSize(int32_t(std::lround(font.pointSizeF())));
    else
        d.SetHeight(-font.pixelSize());  // pixels of the display
    d.Pitch = font.fixedPitch() ? PitchFixed : PitchDefault;
    d.Style =
        uint8_t((font.bold() ? FontBold : 0) | (font.italic() ? FontItalic : 0) |
                (font.underline() ? FontUnderline : 0) | (font.strikeOut() ? FontStrikeOut : 0));
    return d;
}

QColor ToQColor(uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

uint32_t FromQColor(const QColor& color) {
    return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

}  // namespace bv::qtprint
