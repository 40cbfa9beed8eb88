/*
 * Holds the process-wide printer port together with a fallback that has no printers.
 * GetPrinterPort returns the fallback when nothing is installed, so callers need no null test,
 * while InstalledPrinterPort gives the bare pointer, which PrinterPortScope uses.
 */
#include "printing/printerport.h"

namespace {

// What the printing code sees with no toolkit: no printers at all.
class NoPrinters : public PrinterPort {
public:
    // The empty list makes printerinit return false before it resets the job state.
    std::vector<std::string> InstalledPrinters() override { return {}; }
    bool CurrentPrinter(CurrentPrinterInfo&) override { return false; }
    bool SelectPrinter(std::string_view, const DeviceMode*) override { return false; }
    bool DefaultPageSetup(DefaultPrinterInfo&, uint32_t& error) override {
        error = PageSetupNoDefaultPrinter;
        return false;
    }
    std::unique_ptr<PrinterDevice> OpenDevice() override { return nullptr; }
};

NoPrinters noPrinters;
PrinterPort* installed = nullptr;

}  // namespace

void SetPrinterPort(PrinterPort* port) {
    installed = port;
}

PrinterPort& GetPrinterPort() {
    return installed ? *installed : noPrinters;
}

PrinterPort* InstalledPrinterPort() {
    return installed;
}
