#pragma once
// A drawing as a surface of the printer device interface: the painter of a
// vector document (an SVG generator or a PDF writer), one document of one
// page, in display pixels (96 per inch) as the picture of QtImageDevice is.
// Lines stay lines and texts stay texts; a monochrome picture goes in as a
// one-bit image with as many dots as it covers at the given resolution, so
// that a program that shows the drawing larger has no dots to blur.
#include "qtprint/layer.h"
#include "qtprint/qtonepagedevice.h"

namespace bv::qtprint {

class QtDrawingDevice : public QtOnePageDevice {
public:
    // target measures fonts at display resolution and outlives the device.
    QtDrawingDevice(QPaintDevice& target, int width, int height, int pictureDpi);

    void StretchPicture(int x1, int y1, int x2, int y2, const Picture& picture) override;

protected:
    QPaintDevice* Surface() override { return &target_; }

private:
    QPaintDevice& target_;
    int pictureDpi_;
};

// The one-bit image of a monochrome picture with each dot repeated to fill
// width x height dots; index 0 black, 1 white.
QImage RepeatedDots(const Picture& picture, int width, int height);

}  // namespace bv::qtprint
