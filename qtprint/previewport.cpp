/*
 * Keeps the process's single preview port as a plain pointer, initially null.
 */
#include "qtprint/previewport.h"

namespace bv::qtprint {

namespace {
PreviewPort* installed = nullptr;
}

void SetPreviewPort(PreviewPort* port) {
    installed = port;
}

PreviewPort* InstalledPreviewPort() {
    return installed;
}

}  // namespace bv::qtprint
