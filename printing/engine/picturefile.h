#pragma once
// Picture files named in the settings: names are 1252 as the records hold
// them, the file system names files in UTF-8.
#include <string_view>

#include "foundation/nativepath.h"
#include "printing/engine/picture.h"
#include "printing/settings/layer.h"

namespace bv::printing {

// Whether name (1252) names an existing regular file.
bool PictureFileExists(std::string_view name);
// Whether the extension of name, upper-cased, is ".JPG" or ".JPEG".
bool IsJpegName(std::string_view name);
// Loads the picture file: JPEG files with libjpeg, others through the
// toolkit's reader. False when it cannot be read; out is then empty.
bool LoadPictureFile(std::string_view name, Picture& out);
// The same for a file the file system names (a file dialog's choice).
bool LoadPicturePath(const NativePath& path, Picture& out);

}  // namespace bv::printing
