#pragma once
// JPEG picture files, decoded with libjpeg into a colour picture of the same
// size (greyscale and CMYK files included).
#include <string>

#include "foundation/nativepath.h"
#include "printing/engine/picture.h"
#include "printing/settings/layer.h"

namespace bv::printing {

// Decodes the file at path (UTF-8); false when it cannot be opened or is no
// JPEG file libjpeg can decode, out is then left empty.
bool ReadJpegFile(const NativePath& path, Picture& out);

}  // namespace bv::printing
