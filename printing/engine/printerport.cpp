/*
 * Holds the installed printer port in the current core, next to a fallback that has no printers.
 * Callers therefore use the port without a null test and get empty lists, false or a null device
 * when nothing is installed.
 */
#include "printing/engine/printerport.h"

#include "foundation/core.h"

namespace bv::printing {

namespace {

// What the printing code sees with no toolkit: no printers at all.
class NoPrinters : public PrinterPort {
public:
    std::vector<std::string> InstalledPrinters() override { return {}; }
    bool CurrentPrinter(CurrentPrinterInfo&) override { return false; }
    bool SelectPrinter(std::string_view, const DeviceMode*) override { return false; }
    bool DefaultPageSetup(DefaultPrinterInfo&, uint32_t& error) override {
        error = PageSetupNoDefaultPrinter;
        return false;
    }
    std::unique_ptr<PrinterDevice> OpenDevice() override { return nullptr; }
};

// The fallback lives beside the pointer, so the reference handed out stays valid as long as the
// core's part does.
struct PrinterPorts {
    NoPrinters None;
    PrinterPort* Installed = nullptr;
};

PrinterPorts& Ports() {
    return CurrentCore().Part<PrinterPorts>(CoreSlot::PrinterPort);
}

}  // namespace

void SetPrinterPort(PrinterPort* port) {
    Ports().Installed = port;
}

PrinterPort& GetPrinterPort() {
    PrinterPorts& p = Ports();
    return p.Installed ? *p.Installed : p.None;
}

// Bypasses the fallback, so a caller can tell that no port is installed.
PrinterPort* InstalledPrinterPort() {
    return Ports().Installed;
}

}  // namespace bv::printing
