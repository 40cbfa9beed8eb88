#pragma once
// The window that shows the pages printed on "Förhandsgranskning". The
// windows of the program implement it; a program without windows installs
// none and so has no preview printer.
#include "foundation/portscope.h"
#include "qtprint/layer.h"

namespace bv::qtprint {

struct RecordedPages;

class PreviewPort {
public:
    virtual ~PreviewPort() = default;
    // Shows the pages to the user, who may print them or save them from there.
    virtual void ShowPages(const RecordedPages& pages) = 0;
};

// Installs the port (null: no preview). Not owned.
void SetPreviewPort(PreviewPort* port);
// The installed port; null when none is.
PreviewPort* InstalledPreviewPort();
using PreviewPortScope = PortScope<PreviewPort, SetPreviewPort, InstalledPreviewPort>;

}  // namespace bv::qtprint
