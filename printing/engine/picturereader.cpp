/*
 * Keeps one pointer to the picture reader in a slot of the current core, which setter and getter
 * reach through the same reference.
 */
#include "printing/engine/picturereader.h"

#include "foundation/core.h"

namespace bv::printing {

namespace {
PictureReaderPort*& Installed() {
    return CurrentCore().Part<PictureReaderPort*>(CoreSlot::PictureReaderPort);
}
}  // namespace

void SetPictureReaderPort(PictureReaderPort* port) {
    Installed() = port;
}

PictureReaderPort* GetPictureReaderPort() {
    return Installed();
}

}  // namespace bv::printing
