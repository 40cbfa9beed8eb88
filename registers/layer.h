#pragma once
// The registers' names are in bv::registers; they use the engine and the
// foundation.
#include "foundation/layer.h"
#include "isam/layer.h"

namespace bv::registers {
using namespace bv::foundation;
using namespace bv::isam;
}  // namespace bv::registers
