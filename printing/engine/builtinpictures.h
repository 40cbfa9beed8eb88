#pragma once
// The five closing pictures the program carries, drawn here when asked for:
//   0 PrBildres0 236 x 173 monochrome  a control flag on its stand
//   1 PrBildres1 380 x 220 colour      a map cut-out with a short course
//   2 PrBildres2 300 x 150 monochrome  a compass with its needle
//   3 PrBildres3  32 x  32 monochrome  a placeholder: a crossed frame
//   4 PrBildres4 160 x 160 colour      the orange and white control flag
#include <string>

#include "printing/engine/picture.h"
#include "printing/settings/layer.h"

namespace bv::printing {

inline constexpr int BuiltinPictureCount = 5;

// "PrBildres" followed by the slot's digit.
std::string BuiltinPictureName(int slot);
// The picture of slot 0..4; an empty picture for any other number.
Picture BuiltinPicture(int slot);

}  // namespace bv::printing
