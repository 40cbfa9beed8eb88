#pragma once
// The printer-setup dialog on the toolkit: the program's printer choice
// (printerchoicedlg.h) opened on the printer port's current printer; what the
// user confirms there becomes the current printer.
#include "printing/engine/printerdialog.h"
#include "ui/foundation/layer.h"

namespace bv::ui {

class QtPrinterDialog : public PrinterDialogPort {
public:
    bool ShowPrinterSetup(void* owner) override;
};

// Installs the dialog (once, at start).
void InstallQtPrinterDialog();

}  // namespace bv::ui
