/*
 * Keeps the one installed preview port in a file-wide pointer.
 */
#include "qtprint/previewport.h"

namespace {
PreviewPort* installed = nullptr;
}

void SetPreviewPort(PreviewPort* port) {
    installed = port;
}

PreviewPort* InstalledPreviewPort() {
    return installed;
}
