/*
 * Sends a report to the preview window by naming the preview printer in the report setting while
 * the report runs; a scope guard holds a copy of the setup block.
 */
#include "ui/printing/screenviews.h"

#include "foundation/codepage.h"
#include "printing/settings/currentsettings.h"
#include "qtprint/qtprinterport.h"

namespace bv::ui {

namespace {

// Puts the report setting's printer back however the report ends.
class SettingPrinterKept {
public:
    SettingPrinterKept() : kept_(PrintSettings().Report.PrinterSetup) {}
    ~SettingPrinterKept() { PrintSettings().Report.PrinterSetup = kept_; }
    SettingPrinterKept(const SettingPrinterKept&) = delete;
    SettingPrinterKept& operator=(const SettingPrinterKept&) = delete;

private:
    PrinterSetupBlock kept_;
};

}  // namespace

void ShowOnScreen(const std::function<void()>& report) {
    // Must be made before the name is changed; its destructor also runs when report throws.
    SettingPrinterKept kept;
    PrinterSetupBlock& block = PrintSettings().Report.PrinterSetup;
    const std::string preview = Utf8ToCp1252(QtPrinterPort::PreviewPrinterName);
    // The name stands both in the block and in its device mode, and both are set so that they
    // agree.
    SetFieldText(block.DeviceName, preview);
    block.DevMode.SetDeviceName(preview);
    report();
}

}  // namespace bv::ui
