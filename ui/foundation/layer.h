#pragma once
// The windows' names are in bv::ui, in each of their libraries; they use
// every layer below them. The header lives in the windows' ground,
// ui/foundation, which every window library includes.
#include "app/layer.h"
#include "foundation/layer.h"
#include "import/layer.h"
#include "isam/layer.h"
#include "labels/layer.h"
#include "printing/settings/layer.h"
#include "qtprint/layer.h"
#include "registers/layer.h"

namespace bv::ui {
using namespace bv::foundation;
using namespace bv::isam;
using namespace bv::registers;
using namespace bv::printing;
using namespace bv::import;
using namespace bv::labels;
using namespace bv::app;
using namespace bv::qtprint;
}  // namespace bv::ui
