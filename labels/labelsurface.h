#pragma once
// The label printing surface: tenths of a millimetre, y pointing up, origin
// at the top-left corner of the device's printable page. Converts between it
// and the device pixels of the print job (y down), rounding halves to even.
#include <cstdint>

#include "labels/layer.h"

namespace bv::labels {

struct LabelSurface {
    int DpiX = 254, DpiY = 254;
    // Device pixels of a surface position.
    int32_t X(int32_t tenths) const;
    int32_t Y(int32_t tenths) const;
    // Surface lengths of device lengths.
    int32_t Width(int32_t pixels) const;
    int32_t Height(int32_t pixels) const;
};

// The surface of the current print job's device (254 dots per inch, one
// pixel a tenth of a millimetre, without one).
LabelSurface CurrentLabelSurface();

}  // namespace bv::labels
