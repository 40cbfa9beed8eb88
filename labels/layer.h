#pragma once
// The labels' names are in bv::labels; they use the layers below the
// program's.
#include "foundation/layer.h"
#include "import/layer.h"
#include "isam/layer.h"
#include "printing/settings/layer.h"
#include "registers/layer.h"

namespace bv::labels {
using namespace bv::foundation;
using namespace bv::isam;
using namespace bv::registers;
using namespace bv::printing;
using namespace bv::import;
}  // namespace bv::labels
