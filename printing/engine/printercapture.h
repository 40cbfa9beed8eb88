#pragma once
// Reading the current or the default printer into a setup block, and making
// the printer of a block (or of a report setting) current again.
#include "printing/settings/layer.h"
#include "printing/settings/reportsetting.h"
#include "printing/settings/setupblock.h"

namespace bv::printing {

// The current printer's names and device mode into block; fonts, page setup
// and columns stay. Without a device mode the block is left as it was.
void CapturePrinter(PrinterSetupBlock& block);
// The system default printer with its page setup into block. False, with
// "pagesetupdlg error: " and the code in MyMsg, when the platform has none.
bool CaptureDefaultPrinter(PrinterSetupBlock& block);
// Selects the printer of block with its device mode. A block whose device mode
// is not valid changes nothing and leaves "Error! Kan ej finna default
// skrivare." in MyMsg. False when nothing was selected.
bool RestorePrinter(const PrinterSetupBlock& block);
// Selects the printer named in block, with the block's device mode when it is
// valid, otherwise with the printer's own defaults. No message.
bool SelectBlockPrinter(const PrinterSetupBlock& block);
// Makes the printer named in the setting's printer block current, with the
// block's device mode; false when that printer cannot be selected.
bool SelectReportPrinter(const ReportSetting& setting);

}  // namespace bv::printing
