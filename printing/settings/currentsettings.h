#pragma once
// The settings printing works with while the program runs: the current report
// and label settings (copies of those numbered ReportSetNo and LabelSetNo in
// the environment file) and the default printer captured at start, from which
// every new setting is made.
#include "printing/settings/labelsetting.h"
#include "printing/settings/layer.h"
#include "printing/settings/reportsetting.h"

namespace bv::printing {

struct PrintSettingsState {
    ReportSetting Report;
    LabelSetting Label;
    PrinterSetupBlock DefaultPrinter;
};

PrintSettingsState& PrintSettings();
// All three back to zero bytes.
void ResetPrintSettings();

}  // namespace bv::printing
