#pragma once
// The settings a new environment file holds: per setting number a default
// name and the values of a fresh report or label setting. Each starts from
// the default printer captured at program start.
#include <string>

#include "printing/settings/labelsetting.h"
#include "printing/settings/layer.h"
#include "printing/settings/reportsetting.h"

namespace bv::printing {

// The footer line of a new report setting: the program's name and version
// between "#" characters.
std::string DefaultFooterText();

// Default names (1252) of settings 1 to 10; empty for other numbers.
std::string ReportSettingDefaultName(int n);
std::string LabelSettingDefaultName(int n);

// Fills out with the defaults of setting n (1 to 10), printer taken from
// defaultPrinter. Numbers outside 1..10 give the common defaults only.
void FillReportSettingDefaults(int n, const PrinterSetupBlock& defaultPrinter, ReportSetting& out);
void FillLabelSettingDefaults(int n, const PrinterSetupBlock& defaultPrinter, LabelSetting& out);

// The paper size code of a continuous fanfold form of 8.5 x 12 inches.
inline constexpr int16_t PaperFanfold8x12 = 40;

}  // namespace bv::printing
