#pragma once
// A clock that stands still at a time the test chooses.
#include "foundation/layer.h"
#include "foundation/timestamp.h"

namespace bv::foundation {

class FixedClock : public ClockPort {
public:
    LocalTime Time{2026, 12, 21, 10, 41, 19, 1};
    LocalTime Now() override { return Time; }
};

}  // namespace bv::foundation
