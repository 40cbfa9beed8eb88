#pragma once
// A scripted machine of printers for the tests: a list of installed printers,
// one current printer, a default printer whose device mode the test shapes,
// and devices that record what is printed into journal.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_printer_device.h"
#include "foundation/mymsg.h"
#include "printing/engine/printerport.h"
#include "printing/settings/layer.h"

namespace bv::printing {

class FakePrinterPort : public PrinterPort {
public:
    std::vector<std::string> installed{"Laser", "PDF"};
    std::string defaultName = "PDF";
    bool hasCurrent = true;
    CurrentPrinterInfo current;
    // The default printer's page-setup answer.
    bool defaultFails = false;
    uint32_t defaultError = 0;
    int defaultDriverExtra = 0;
    std::string defaultDriver = "drv";
    // What the last selection asked for.
    int selects = 0;
    std::string lastDevice;
    bool lastHadMode = false;
    DeviceMode lastMode;
    // What the devices opened on this port printed.
    FakePrintJournal journal;
    // Job series: the documents each series began with, and whether its end
    // fails (with the reason left in the status message).
    std::vector<size_t> seriesStarts;
    int seriesEnded = 0;
    bool seriesEndFails = false;
    std::string seriesEndReason = "serien kunde inte skrivas";

    FakePrinterPort() { current = Describe(defaultName); }

    static DeviceMode ModeOf(const std::string& name, int driverExtra = 0) {
        DeviceMode m;
        m.Fixed.SetDeviceName(name);
        m.Fixed.SetOrientation(1);
        m.Fixed.SetPaperSize(9);
        m.Fixed.SetPrintQuality(600);
        m.Fixed.SetYResolution(600);
        m.Fixed.SetDriverExtra(uint16_t(driverExtra));
        for (int i = 0; i < driverExtra; ++i) m.DriverData.push_back(uint8_t(i * 7 + 1));
        return m;
    }
    static CurrentPrinterInfo Describe(const std::string& name) {
        CurrentPrinterInfo c;
        c.Device = name;
        c.Driver = name + " driver";
        c.Port = "";
        c.HasDevMode = true;
        c.Mode = ModeOf(name);
        return c;
    }

    std::vector<std::string> InstalledPrinters() override { return installed; }
    bool CurrentPrinter(CurrentPrinterInfo& out) override {
        if (!hasCurrent) return false;
        out = current;
        return true;
    }
    bool SelectPrinter(std::string_view device, const DeviceMode* mode) override {
        ++selects;
        lastDevice = std::string(device);
        lastHadMode = mode != nullptr;
        if (mode) lastMode = *mode;
        if (std::find(installed.begin(), installed.end(), lastDevice) == installed.end())
            return false;
        current = Describe(lastDevice);
        if (mode) current.Mode = *mode;
        hasCurrent = true;
        return true;
    }
    bool DefaultPageSetup(DefaultPrinterInfo& out, uint32_t& error) override {
        if (defaultFails) {
            error = defaultError;
            return false;
        }
        out.Mode = ModeOf(defaultName, defaultDriverExtra);
        out.DevNames = MakeDevNames(defaultDriver, defaultName, "port:", true);
        out.PageSetup = PageSetupBytes{};
        out.PageSetup.SetFlags(PsdReturnDefault | PsdNoWarning);
        out.PageSetup.SetMargins(1, 2, 3, 4);
        return true;
    }
    std::unique_ptr<PrinterDevice> OpenDevice() override {
        if (!hasCurrent) return nullptr;
        return std::make_unique<FakePrinterDevice>(journal, current.Device);
    }
    void BeginJobSeries() override { seriesStarts.push_back(journal.documents.size()); }
    bool EndJobSeries() override {
        ++seriesEnded;
        if (seriesEndFails) MyMsg() = seriesEndReason;
        return !seriesEndFails;
    }
};

}  // namespace bv::printing
