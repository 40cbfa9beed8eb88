#pragma once
// Why a file could not be written, in the program's words (UTF-8): the
// reasons a user meets named plainly ("disken är full"), the rest in the
// system's own words.
#include <string>

#include "foundation/layer.h"

namespace bv::foundation {

std::string WriteFailureReason(int error);

}  // namespace bv::foundation
