#pragma once
// The program's names are in bv::app; it uses every core layer below it.
#include "foundation/layer.h"
#include "import/layer.h"
#include "isam/layer.h"
#include "labels/layer.h"
#include "printing/settings/layer.h"
#include "registers/layer.h"

namespace bv::app {
using namespace bv::foundation;
using namespace bv::isam;
using namespace bv::registers;
using namespace bv::printing;
using namespace bv::import;
using namespace bv::labels;
}  // namespace bv::app
