#pragma once
// The reference data's generator has its names in bv::symbolgen; it uses the
// import and the layers below it.
#include "foundation/layer.h"
#include "import/layer.h"
#include "isam/layer.h"
#include "printing/settings/layer.h"
#include "registers/layer.h"

namespace bv::symbolgen {
using namespace bv::foundation;
using namespace bv::isam;
using namespace bv::registers;
using namespace bv::printing;
using namespace bv::import;
}  // namespace bv::symbolgen
