#pragma once
// The labels' names are in bv::labels; they use the layers below the
// program's (the import's names are in the global namespace until it has a
// namespace of its own).
#include "foundation/layer.h"
#include "isam/layer.h"
#include "printing/settings/layer.h"
#include "registers/layer.h"

namespace bv::labels {
using namespace bv::foundation;
using namespace bv::isam;
using namespace bv::registers;
using namespace bv::printing;
}  // namespace bv::labels

// Until every layer above has its own namespace, their code reaches the
// labels' names from the global namespace.
using namespace bv::labels;
