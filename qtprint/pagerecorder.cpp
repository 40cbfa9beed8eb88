/*
 * Records printed pages as pictures and plays them back on another device. BeginDocument opens a
 * page, NewPage stores it and opens the next, and EndDocument stores the last; page_ is set only
 * while a document is open, which is how these calls refuse a wrong order. Finished pages gather
 * in pages_ until Show moves them to the preview port.
 */
#include "qtprint/pagerecorder.h"

#include <cmath>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "qtprint/previewport.h"

namespace bv::qtprint {

namespace {

// Rounds down to whole pixels: an A4 width of 210 mm at 600 dpi is 4960.6, so 4960. The small
// addend keeps a product that should be whole, such as 6000 for 254 mm, from losing a pixel to
// floating-point error.
QSize SheetPixels(const QPageLayout& layout, int resolution) {
    const QSizeF mm = layout.fullRect(QPageLayout::Millimeter).size();
    constexpr double MmPerInch = 25.4;
    return QSize(int(std::floor(mm.width() / MmPerInch * resolution + 1e-6)),
                 int(std::floor(mm.height() / MmPerInch * resolution + 1e-6)));
}

}  // namespace

int PagePicture::metric(PaintDeviceMetric m) const {
    constexpr double MmPerInch = 25.4;
    switch (m) {
        case PdmWidth:
            return pixels_.width();
        case PdmHeight:
            return pixels_.height();
        case PdmWidthMM:
            return int(std::lround(pixels_.width() * MmPerInch / resolution_));
        case PdmHeightMM:
            return int(std::lround(pixels_.height() * MmPerInch / resolution_));
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return resolution_;
        default:
            return QPicture::metric(m);
    }
}

QtPageRecorder::~QtPageRecorder() {
    if (painter_.isActive()) painter_.end();
}

bool QtPageRecorder::StartPage() {
    page_ = std::make_shared<PagePicture>(SheetPixels(pages_.Layout, pages_.Resolution),
                                          pages_.Resolution);
    return painter_.begin(page_.get());
}

void QtPageRecorder::EndPage() {
    if (!page_) return;
    // Ending the painter completes the picture, so it must come before the page is stored.
    painter_.end();
    pages_.Pages.push_back(std::move(page_));
    page_.reset();
}

bool QtPageRecorder::BeginDocument(const QPageLayout& layout, int resolution,
                                   const QString& title) {
    if (page_) return false;
    // The pages of a series share the first document's page: the window
    // shows and prints them on one kind of sheet.
    if (pages_.Pages.empty()) {
        pages_.Title = title;
        pages_.Layout = layout;
        pages_.Resolution = resolution;
    }
    // With three pages gathered from earlier documents this is 3, and Discard cuts the list back
    // to those three.
    documentStart_ = pages_.Pages.size();
    return StartPage();
}

bool QtPageRecorder::NewPage() {
    if (!page_) return false;
    EndPage();
    return StartPage();
}

bool QtPageRecorder::EndDocument() {
    if (!page_) return false;
    EndPage();
    return !showEach_ || Show();
}

void QtPageRecorder::Discard() {
    if (painter_.isActive()) painter_.end();
    page_.reset();
    pages_.Pages.resize(documentStart_);
}

bool QtPageRecorder::Show() {
    if (pages_.Pages.empty()) return true;  // nothing was printed
    PreviewPort* port = InstalledPreviewPort();
    if (!port) {
        MyMsg() = Utf8ToCp1252("förhandsgranskning finns inte i detta program");
        return false;
    }
    // The recorder is emptied before the window is called. The local pages last only until
    // ShowPages returns, so a port that needs them longer must copy the record, which shares the
    // pictures.
    RecordedPages shown = std::move(pages_);
    pages_ = RecordedPages{};
    documentStart_ = 0;
    port->ShowPages(shown);
    return true;
}

bool PlayPages(const RecordedPages& pages, QPainter& painter,
               const std::function<bool()>& newPage) {
    bool first = true;
    for (const auto& page : pages.Pages) {
        if (!first && !newPage()) return false;
        first = false;
        // The scale below multiplies into the painter's transform; without save and restore it
        // would build up from page to page.
        painter.save();
        // Playing scales a picture from the toolkit's default resolution to
        // the device's; the pages are already in the device's pixels.
        const QPicture plain;
        const QPaintDevice* device = painter.device();
        // With a default of 96 dpi and a device of 600 the factor is 0.16, which cancels the
        // toolkit's own 6.25.
        painter.scale(double(plain.logicalDpiX()) / device->logicalDpiX(),
                      double(plain.logicalDpiY()) / device->logicalDpiY());
        page->play(&painter);
        painter.restore();
    }
    return true;
}

}  // namespace bv::qtprint
