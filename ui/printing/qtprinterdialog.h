#pragma once
// The platform's printer-setup dialog on the toolkit: the print dialog opened
// on the printer port's current printer (for "PDF" on printing to a PDF
// file); what the user confirms there becomes the current printer.
#include "printing/printerdialog.h"

class QtPrinterDialog : public PrinterDialogPort {
public:
    bool ShowPrinterSetup(void* owner) override;
};

// Installs the dialog (once, at start).
void InstallQtPrinterDialog();
