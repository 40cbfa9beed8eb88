#pragma once
// The import's names are in bv::import, in each of its formats; it uses the
// printing and the layers below it.
#include "foundation/layer.h"
#include "isam/layer.h"
#include "printing/settings/layer.h"
#include "registers/layer.h"

namespace bv::import {
using namespace bv::foundation;
using namespace bv::isam;
using namespace bv::registers;
using namespace bv::printing;
}  // namespace bv::import
