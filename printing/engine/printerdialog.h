#pragma once
// The platform's printer-setup dialog. It opens on the current printer of the
// printer port; when the user confirms it, the printer and device mode chosen
// there are the current ones. The toolkit implements it; without one
// installed the dialog counts as cancelled.
#include "foundation/portscope.h"
#include "printing/settings/layer.h"

namespace bv::printing {

class PrinterDialogPort {
public:
    virtual ~PrinterDialogPort() = default;
    // Shows the dialog over owner; true when the user confirmed it.
    virtual bool ShowPrinterSetup(void* owner) = 0;
};

// Installs the dialog (null removes it). Not owned.
void SetPrinterDialogPort(PrinterDialogPort* port);
PrinterDialogPort* GetPrinterDialogPort();
using PrinterDialogPortScope =
    PortScope<PrinterDialogPort, SetPrinterDialogPort, GetPrinterDialogPort>;

}  // namespace bv::printing
