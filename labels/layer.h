#pragma once
// The labels' names are in bv::labels; they use the layers below the
// program's (the printing and the import reach them from the global namespace
// until they have namespaces of their own).
#include "foundation/layer.h"
#include "isam/layer.h"
#include "registers/layer.h"

namespace bv::labels {
using namespace bv::foundation;
using namespace bv::isam;
using namespace bv::registers;
}  // namespace bv::labels

// Until every layer above has its own namespace, their code reaches the
// labels' names from the global namespace.
using namespace bv::labels;
