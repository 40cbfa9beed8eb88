#pragma once
// The engine's names are in bv::isam; it uses the foundation.
#include "foundation/layer.h"

namespace bv::isam {
using namespace bv::foundation;
}  // namespace bv::isam
