#pragma once
// The drawing device of the current printer: one document at a time, drawn in
// device pixels of the printable page (origin top-left, y downwards). The
// toolkit implements it; the printer port opens one for its current printer.
// Texts are 1252. Text is placed by the top of its character cell.
//
// A device is idle until BeginDoc, then printing until EndDoc or Abort.
// Drawing outside a document, or after Abort, draws nothing.
#include <cstdint>
#include <string_view>

#include "printing/engine/picture.h"
#include "printing/settings/fontrecord.h"
#include "printing/settings/layer.h"

namespace bv::printing {

// Metrics of the device's current font, in device pixels. The line height of
// a font is Height + ExternalLeading.
struct DeviceFontMetrics {
    int Height = 0;  // cell height: ascent + descent
    int Descent = 0;
    int ExternalLeading = 0;
    int AverageCharWidth = 0;
};

struct DeviceExtent {
    int Width = 0, Height = 0;
};

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // Begins a document under the job title; false when the printer cannot
    // take one (nothing is printed then).
    virtual bool BeginDoc(std::string_view title) = 0;
    // Ends the page and starts the next one of the same document.
    virtual bool NewPage() = 0;
    // Ends the document and hands it to the printer.
    virtual bool EndDoc() = 0;
    // Drops the document; nothing of it is printed.
    virtual void Abort() = 0;
    virtual bool Printing() const = 0;
    virtual bool Aborted() const = 0;

    // The printable page in device pixels, and the pixels per inch.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int ResolutionX() const = 0;
    virtual int ResolutionY() const = 0;

    // The font of text output and of the metrics; its sizes are those of the
    // font description (points, heights at display resolution), drawn at the
    // same physical size on the page.
    virtual void SetFont(const FontDesc& font) = 0;
    virtual FontDesc Font() const = 0;
    // Metrics and extents are those of the begun document's surface: before
    // BeginDoc there are none (false, a zero extent).
    virtual bool Metrics(DeviceFontMetrics& out) const = 0;
    virtual DeviceExtent TextExtent(std::string_view text) const = 0;

    // Draws text with its cell's top-left corner at (x, y); the pen stays.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Draws text at the pen and leaves the pen right after it on the same line.
    virtual void WriteAtPen(std::string_view text) = 0;

    // A solid pen of colour 0x00BBGGRR and width (pixels; 0 draws no line).
    virtual void SetPen(uint32_t color, int width) = 0;
    virtual int PenWidth() const = 0;
    virtual void MoveTo(int x, int y) = 0;
    // Draws from the pen to (x, y) and moves the pen there.
    virtual void LineTo(int x, int y) = 0;
    virtual int PenX() const = 0;
    virtual int PenY() const = 0;
    // The outline of the rectangle from (x1, y1) to (x2, y2) with the pen.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Draws the picture stretched over the pixels x1..x2-1 and y1..y2-1; a
    // monochrome one in black on white. Nothing for an empty rectangle.
    virtual void StretchPicture(int x1, int y1, int x2, int y2, const Picture& picture) = 0;
};

}  // namespace bv::printing
