/*
 * Lets the user change the printer of a setup block through the installed dialog. The dialog works
 * on the port's current printer, not on the block, so the block's printer is made current first
 * and the result is read back only after a confirmation.
 */
#include "printing/engine/printerchoice.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/core.h"
#include "printing/engine/printercapture.h"
#include "printing/engine/printerdialog.h"
#include "printing/engine/printerport.h"

namespace bv::printing {

namespace {

PrinterDialogPort*& Installed() {
    return CurrentCore().Part<PrinterDialogPort*>(CoreSlot::PrinterDialogPort);
}

// The current printer can be one that is no longer installed, so its name is looked up by exact
// comparison in the port's list.
bool CurrentInList() {
    CurrentPrinterInfo info;
    PrinterPort& port = GetPrinterPort();
    if (!port.CurrentPrinter(info)) return false;
    for (const std::string& name : port.InstalledPrinters())
        if (name == info.Device) return true;
    return false;
}

void SelectDefaultPrinter() {
    DefaultPrinterInfo info;
    uint32_t error = 0;
    // Failure is silent here: the current printer simply stays as it is.
    if (!GetPrinterPort().DefaultPageSetup(info, error)) return;
    std::string driver, device, port;
    if (SplitDevNames(info.DevNames.data(), info.DevNames.size(), driver, device, port))
        GetPrinterPort().SelectPrinter(device, &info.Mode);
}

}  // namespace

void SetPrinterDialogPort(PrinterDialogPort* port) {
    Installed() = port;
}

PrinterDialogPort* GetPrinterDialogPort() {
    return Installed();
}

void ReadBackPrinter(PrinterSetupBlock& block) {
    CurrentPrinterInfo info;
    // CapturePrinter makes the same test, but returning here also keeps the block's device names
    // from being cleared and rebuilt from nothing.
    if (!GetPrinterPort().CurrentPrinter(info) || !info.HasDevMode) return;
    CapturePrinter(block);
    std::vector<uint8_t> names = MakeDevNames(info.Driver, info.Device, info.Port, false);
    // A device-names block the field cannot hold is not stored.
    std::memset(block.DevNames, 0, sizeof block.DevNames);
    if (names.size() <= sizeof block.DevNames)
        std::memcpy(block.DevNames, names.data(), names.size());
}

bool ChoosePrinter(PrinterSetupBlock& block, void* owner) {
    // A block without a device mode leaves the current printer in place.
    bool failed = block.DevModeValid && !SelectBlockPrinter(block);
    if (failed || !CurrentInList()) SelectDefaultPrinter();
    PrinterDialogPort* dialog = GetPrinterDialogPort();
    // Cancelling leaves the block alone, while the printer selected above stays current.
    if (!dialog || !dialog->ShowPrinterSetup(owner)) return false;
    ReadBackPrinter(block);
    return true;
}

}  // namespace bv::printing
