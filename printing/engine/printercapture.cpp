/*
 * Carries a printer's device mode and names between the printer port and a setup block, in both
 * directions. The two capture functions fill the block through one helper and set its valid flag,
 * which the selecting functions test later. In either direction a driver-data length outside the
 * accepted range becomes 0, so the fixed part never announces data that was not copied.
 */
#include "printing/engine/printercapture.h"

#include <cstring>
#include <string>

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/numtext.h"
#include "printing/engine/printerport.h"

namespace bv::printing {

namespace {

// The device-mode area: fixed part and driver data.
void ClearDevMode(PrinterSetupBlock& block) {
    std::memset(block.DevMode.Bytes, 0, sizeof block.DevMode.Bytes);
    std::memset(block.DriverData, 0, sizeof block.DriverData);
}

// Copies the fixed part and, when its length is 1..8193, the driver data;
// any other length is stored as 0. Returns the length the driver claimed.
int CopyDevMode(const DeviceMode& mode, PrinterSetupBlock& block) {
    // Clearing first keeps the tail of a longer, earlier driver-data block from surviving behind a
    // shorter new one.
    ClearDevMode(block);
    block.DevMode = mode.Fixed;
    int extra = mode.Fixed.DriverExtra();
    if (extra >= 1 && extra <= MaxDriverExtra) {
        // The smaller of claimed and delivered length is copied: with 500 claimed and 300
        // delivered, 300 bytes are read and the other 200 stay zero.
        size_t n = mode.DriverData.size() < size_t(extra) ? mode.DriverData.size() : size_t(extra);
        std::memcpy(block.DriverData, mode.DriverData.data(), n);
    } else {
        block.DevMode.SetDriverExtra(0);
    }
    // Taken before the stored length may be zeroed, so CaptureDefaultPrinter can still report a
    // length that was refused.
    return extra;
}

}  // namespace

void CapturePrinter(PrinterSetupBlock& block) {
    CurrentPrinterInfo info;
    if (!GetPrinterPort().CurrentPrinter(info) || !info.HasDevMode) return;
    CopyDevMode(info.Mode, block);
    block.DevModeValid = 1;
    SetFieldText(block.DeviceName, info.Device);
    SetFieldText(block.DriverName, info.Driver);
    SetFieldText(block.PortName, info.Port);
}

bool CaptureDefaultPrinter(PrinterSetupBlock& block) {
    DefaultPrinterInfo info;
    uint32_t error = 0;
    if (!GetPrinterPort().DefaultPageSetup(info, error)) {
        MyMsg() = "pagesetupdlg error: " + std::to_string(error);
        return false;
    }
    int extra = CopyDevMode(info.Mode, block);
    if (extra > MaxDriverExtra)
        ShowMsg(MsgNotice, "glodefs:skrivardrivrutinens storlek är för stor "_cp +
                               NumText(extra, 5) + " [" + NumText(MaxDriverExtra, 5) + "]");
    std::memset(block.DevNames, 0, sizeof block.DevNames);
    // Names too long for the field leave it all zero rather than cut short; the three text fields
    // below are still split from the full data.
    if (info.DevNames.size() <= sizeof block.DevNames)
        std::memcpy(block.DevNames, info.DevNames.data(), info.DevNames.size());
    std::string driver, device, port;
    if (SplitDevNames(info.DevNames.data(), info.DevNames.size(), driver, device, port)) {
        SetFieldText(block.DriverName, driver);
        SetFieldText(block.DeviceName, device);
        SetFieldText(block.PortName, port);
    }
    block.PageSetup = info.PageSetup;
    block.DevModeValid = 1;
    return true;
}

bool SelectBlockPrinter(const PrinterSetupBlock& block) {
    std::string device = FieldText(block.DeviceName);
    // Without a valid device mode the stored bytes are not even read.
    if (!block.DevModeValid) return GetPrinterPort().SelectPrinter(device, nullptr);
    DeviceMode mode;
    mode.Fixed = block.DevMode;
    int extra = block.DevMode.DriverExtra();
    if (extra >= 1 && extra <= MaxDriverExtra)
        mode.DriverData.assign(block.DriverData, block.DriverData + extra);
    else
        mode.Fixed.SetDriverExtra(0);
    return GetPrinterPort().SelectPrinter(device, &mode);
}

bool RestorePrinter(const PrinterSetupBlock& block) {
    // Tested here because SelectBlockPrinter would go on and select with the printer's defaults.
    if (!block.DevModeValid) {
        MyMsg() = "Error! Kan ej finna default skrivare.";
        return false;
    }
    return SelectBlockPrinter(block);
}

bool SelectReportPrinter(const ReportSetting& setting) {
    return SelectBlockPrinter(setting.PrinterSetup);
}

}  // namespace bv::printing
