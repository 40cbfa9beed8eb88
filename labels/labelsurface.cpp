/*
 * Scales between tenths of a millimetre and pixels by the device's dots per inch, turning the sign
 * of y.
 */
#include "labels/labelsurface.h"

#include "foundation/rounding.h"
#include "printing/engine/printjob.h"

namespace bv::labels {

namespace {
// Tenths of a millimetre per inch.
constexpr double TenthsPerInch = 254.0;

}  // namespace

int32_t LabelSurface::X(int32_t tenths) const {
    return RoundEven(tenths * DpiX / TenthsPerInch);
}

// At 600 dots per inch a y of -110 gives 259.84, so pixel 260.
int32_t LabelSurface::Y(int32_t tenths) const {
    return RoundEven(-tenths * DpiY / TenthsPerInch);
}

int32_t LabelSurface::Width(int32_t pixels) const {
    return RoundEven(pixels * TenthsPerInch / DpiX);
}

int32_t LabelSurface::Height(int32_t pixels) const {
    return RoundEven(pixels * TenthsPerInch / DpiY);
}

LabelSurface CurrentLabelSurface() {
    LabelSurface s;
    if (PrinterDevice* d = PrDevice()) {
        // A resolution of 0 keeps the default of 254, so Width and Height do not divide by zero.
        if (d->ResolutionX() > 0) s.DpiX = d->ResolutionX();
        if (d->ResolutionY() > 0) s.DpiY = d->ResolutionY();
    }
    return s;
}

}  // namespace bv::labels
