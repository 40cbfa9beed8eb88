#pragma once
// The toolkit's printing has its names in bv::qtprint; it uses the printing
// and the layers below it.
#include "foundation/layer.h"
#include "isam/layer.h"
#include "printing/settings/layer.h"
#include "registers/layer.h"

namespace bv::qtprint {
using namespace bv::foundation;
using namespace bv::isam;
using namespace bv::registers;
using namespace bv::printing;
}  // namespace bv::qtprint
