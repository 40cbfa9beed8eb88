/*
 * Selects a report's printer from the printer block in its setting.
 */
#include "printing/reportsetting.h"

#include "printing/printercapture.h"

bool SelectReportPrinter(const ReportSetting& setting) {
    return SelectBlockPrinter(setting.PrinterSetup);
}
