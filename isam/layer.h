#pragma once
// The engine's names are in bv::isam; it uses the foundation.
#include "foundation/layer.h"

namespace bv::isam {
using namespace bv::foundation;
}  // namespace bv::isam

// Until every layer above has its own namespace, their code reaches the
// engine's names from the global namespace.
using namespace bv::isam;
