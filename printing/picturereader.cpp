/*
 * Keeps the process-wide picture reader pointer; null means none is installed.
 */
#include "printing/picturereader.h"

namespace {
PictureReaderPort* installed = nullptr;
}

void SetPictureReaderPort(PictureReaderPort* port) {
    installed = port;
}

PictureReaderPort* GetPictureReaderPort() {
    return installed;
}
