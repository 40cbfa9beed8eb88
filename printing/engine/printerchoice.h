#pragma once
// A setting's printer chosen by the user: the printer of the block is made
// current (or the system default printer when it cannot be), the platform's
// printer-setup dialog shown, and the printer then current read back into
// the block.
#include "printing/settings/layer.h"
#include "printing/settings/setupblock.h"

namespace bv::printing {

// The printer now current into block: the device-mode area cleared, the
// valid flag set, the fixed part of the device mode, the three names, a
// device-names block made from them, and the driver data when its length is
// 1 to 8193 (otherwise a driver-extra length of 0). Fonts, page setup and
// columns stay. Without a current printer the block is left as it was.
void ReadBackPrinter(PrinterSetupBlock& block);
// False, leaving block as it was, when the user cancels the dialog.
bool ChoosePrinter(PrinterSetupBlock& block, void* owner);

}  // namespace bv::printing
