#pragma once
// The companion's names are in bv::cli; it uses the program's layer and the
// toolkit's printing, with every layer below them, and never the windows.
#include "app/layer.h"
#include "foundation/layer.h"
#include "import/layer.h"
#include "isam/layer.h"
#include "labels/layer.h"
#include "printing/settings/layer.h"
#include "qtprint/layer.h"
#include "registers/layer.h"

namespace bv::cli {
using namespace bv::foundation;
using namespace bv::isam;
using namespace bv::registers;
using namespace bv::printing;
using namespace bv::import;
using namespace bv::labels;
using namespace bv::app;
using namespace bv::qtprint;
}  // namespace bv::cli
