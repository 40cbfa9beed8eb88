/*
 * Runs a single document on the subclass's surface: BeginDoc opens the painter and lends it to the
 * drawing base; EndDoc and Abort take it back before closing it, then call Ended.
 */
#include "qtprint/qtonepagedevice.h"

namespace bv::qtprint {

QtOnePageDevice::QtOnePageDevice(int width, int height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {}

QtOnePageDevice::~QtOnePageDevice() {
    if (painter_.isActive()) painter_.end();
}

bool QtOnePageDevice::BeginDoc(std::string_view) {
    QPaintDevice* surface = Surface();
    if (!surface || painter_.isActive()) return false;
    // Runs before begin, so a subclass can still set the surface's resolution that fonts are sized
    // by.
    Starting();
    if (!painter_.begin(surface)) return false;
    aborted_ = false;
    Started(painter_);
    PaintWith(&painter_);
    return true;
}

bool QtOnePageDevice::EndDoc() {
    if (!painter_.isActive()) return false;
    PaintWith(nullptr);
    const bool ended = painter_.end();
    Ended(false);
    return ended;
}

void QtOnePageDevice::Abort() {
    if (!painter_.isActive()) return;
    aborted_ = true;
    PaintWith(nullptr);
    painter_.end();
    Ended(true);
}

}  // namespace bv::qtprint
