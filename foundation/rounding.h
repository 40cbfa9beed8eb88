#pragma once
// Rounding of positions and sizes to whole units: to the nearest, halves to
// the even neighbour (the floating-point unit's default mode), so that 2.5
// gives 2 and 3.5 gives 4.
#include <cmath>
#include <cstdint>

#include "foundation/layer.h"

namespace bv::foundation {

inline int32_t RoundEven(double v) {
    return int32_t(std::nearbyint(v));
}

}  // namespace bv::foundation
