#include "ui/printing/qtprinterdialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "qtprint/qtprinterport.h"

namespace {

QWidget* LiveWidget(void* owner) {
    if (!owner) return nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (static_cast<void*>(w) == owner) return w;
    return nullptr;
}

}  // namespace

bool QtPrinterDialog::ShowPrinterSetup(void* owner) {
    QtPrinterPort* port = InstalledQtPrinterPort();
    if (!port) return false;
    QPrinter printer(QPrinter::HighResolution);
    port->ConfigurePrinter(printer);
    QPrintDialog dialog(&printer, LiveWidget(owner));
    dialog.setObjectName("PrinterSetupDialog");
    dialog.setWindowTitle(QString::fromUtf8("skrivare"));
    // Only the printer and its paper are chosen here; no document is
    // printed. Printing to a file is the "PDF" printer, listed with the rest.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (!port->TakeFromPrinter(printer)) {
        MyMsg() =
            "skrivaren \"" + Utf8ToCp1252(printer.printerName().toStdString()) + "\" finns inte";
        return false;
    }
    return true;
}

void InstallQtPrinterDialog() {
    static QtPrinterDialog dialog;
    SetPrinterDialogPort(&dialog);
}
