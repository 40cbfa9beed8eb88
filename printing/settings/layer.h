#pragma once
// The printing's names are in bv::printing, in each of its parts; it uses
// the registers, the engine and the foundation. The header lives in the
// lowest part, which every part and every layer above may include.
#include "foundation/layer.h"
#include "isam/layer.h"
#include "registers/layer.h"

namespace bv::printing {
using namespace bv::foundation;
using namespace bv::isam;
using namespace bv::registers;
}  // namespace bv::printing
