#pragma once
// Picture files other than JPEG read with the toolkit's image reader (PNG,
// BMP, GIF, icons and whatever else the installed image plugins know).
#include "printing/engine/picturereader.h"
#include "qtprint/layer.h"

namespace bv::qtprint {

class QtPictureReader : public PictureReaderPort {
public:
    bool ReadPicture(const NativePath& path, Picture& out) override;
};

// Installs the reader (once, at start).
void InstallQtPictureReader();

}  // namespace bv::qtprint
