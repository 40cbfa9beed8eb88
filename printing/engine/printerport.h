#pragma once
// The printers of the machine as the printing code sees them. The toolkit
// implements the port (installed printers plus the always-present "PDF"
// printer); tests install a scripted one. One printer is current for the
// process at a time: selecting makes it current, jobs print on it through the
// drawing device the port opens for it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/portscope.h"
#include "printing/engine/device.h"
#include "printing/settings/layer.h"
#include "printing/settings/setupblock.h"

namespace bv::printing {

// A printer's device mode as the platform hands it over and takes it back.
// Invariant of what a port returns: DriverData holds Fixed.DriverExtra() bytes.
struct DeviceMode {
    DevModeBytes Fixed{};
    std::vector<uint8_t> DriverData;
};

// The printer current in this process. Texts are 1252.
struct CurrentPrinterInfo {
    std::string Device, Driver, Port;
    bool HasDevMode = false;
    DeviceMode Mode;
};

// The system default printer with its page setup, as a page-setup service
// gives them without showing a dialog.
struct DefaultPrinterInfo {
    DeviceMode Mode;
    std::vector<uint8_t> DevNames;  // see MakeDevNames
    PageSetupBytes PageSetup{};
};

// The error code of a page-setup request when the machine has no printer.
inline constexpr uint32_t PageSetupNoDefaultPrinter = 0x1008;

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Device names (1252) of the installed printers.
    virtual std::vector<std::string> InstalledPrinters() = 0;
    // Reads back the current printer; false when the process has none.
    virtual bool CurrentPrinter(CurrentPrinterInfo& out) = 0;
    // Makes the printer of that device name current, with mode when given,
    // else with the printer's own defaults; false when no such printer.
    virtual bool SelectPrinter(std::string_view device, const DeviceMode* mode) = 0;
    // The default printer and its page setup; on failure false and the error code.
    virtual bool DefaultPageSetup(DefaultPrinterInfo& out, uint32_t& error) = 0;
    // A drawing device on the current printer, idle; null when there is no
    // current printer. Each call gives a device of its own.
    virtual std::unique_ptr<PrinterDevice> OpenDevice() = 0;
    // The documents begun from here to EndJobSeries belong together (the pages
    // of one log): a printer that keeps documents as files keeps them as one
    // file; a printer that prints prints each as it ends.
    virtual void BeginJobSeries() {}
    // Ends the series; false when what it printed could not be written, with
    // the reason in the status message.
    virtual bool EndJobSeries() { return true; }
    // The file the last job series that ended whole was written into (the
    // file system's bytes), where the printer keeps documents as files; empty
    // when none was. A caller compares it before and after its series.
    virtual std::string LastSeriesFile() const { return {}; }
};

// Installs the port (null: a machine without printers). Not owned.
void SetPrinterPort(PrinterPort* port);
// The installed port, never null.
PrinterPort& GetPrinterPort();
// The installed port itself; null when none is.
PrinterPort* InstalledPrinterPort();
using PrinterPortScope = PortScope<PrinterPort, SetPrinterPort, InstalledPrinterPort>;

}  // namespace bv::printing
