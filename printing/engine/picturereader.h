#pragma once
// Reading picture files other than JPEG (bitmap, PNG, icon, ...): the toolkit's
// image reader implements the port. Without one only JPEG files are read.
#include <string>

#include "foundation/nativepath.h"
#include "foundation/portscope.h"
#include "printing/engine/picture.h"
#include "printing/settings/layer.h"

namespace bv::printing {

class PictureReaderPort {
public:
    virtual ~PictureReaderPort() = default;
    // Reads the file at path (UTF-8, as the file system names it) into a
    // colour picture; false when it is no picture the reader knows.
    virtual bool ReadPicture(const NativePath& path, Picture& out) = 0;
};

void SetPictureReaderPort(PictureReaderPort* port);
PictureReaderPort* GetPictureReaderPort();
using PictureReaderPortScope =
    PortScope<PictureReaderPort, SetPictureReaderPort, GetPictureReaderPort>;

}  // namespace bv::printing
