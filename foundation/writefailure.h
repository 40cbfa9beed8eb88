#pragma once
// Why a file could not be written, in the program's words: the reasons a
// user meets named plainly ("disken är full"), the rest in the system's own
// words.
#include <string>

#include "foundation/layer.h"
#include "foundation/wording.h"

namespace bv::foundation {

// In Swedish (UTF-8), the source text the windows translate.
std::string WriteFailureReason(int error);
// In both languages (1252), for a message composed around it.
Wording WriteFailureWording(int error);

}  // namespace bv::foundation
