#pragma once
// A printer setup block for the always-present "PDF" printer, A4 portrait at
// 600 dpi, as the print tests of the windows use it: the report fonts (Arial
// 14, 11 and 8, bold) and margins of a new report setting unless the caller
// changes them.
#include "printing/settings/fontrecord.h"
#include "printing/settings/layer.h"
#include "printing/settings/setupblock.h"

namespace bv::printing {

inline PrinterSetupBlock PdfSetupBlock() {
    PrinterSetupBlock b = EmptySetupBlock();
    SetFieldText(b.DeviceName, "PDF");
    b.DevModeValid = 1;
    b.DevMode.SetDeviceName("PDF");
    b.DevMode.SetOrientation(1);
    b.DevMode.SetPaperSize(9);  // A4
    b.DevMode.SetPrintQuality(600);
    b.DevMode.SetYResolution(600);
    b.LargeFont = MakeFontRecord("Arial", 14, 14, FontBold);
    b.MediumFont = MakeFontRecord("Arial", 11, 11, FontBold);
    b.SmallFont = MakeFontRecord("Arial", 8, 8, FontBold);
    b.PageSetup.SetFlags(0x8);
    b.PageSetup.SetMargins(500, 500, 100, 0);
    b.Columns = 1;
    return b;
}

}  // namespace bv::printing
