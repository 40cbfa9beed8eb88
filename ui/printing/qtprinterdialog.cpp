/*
 * Runs the printer choice as a modal dialog on the installed printer port and answers true when an
 * accepted choice could also be applied.
 */
#include "ui/printing/qtprinterdialog.h"

#include <QApplication>

#include "qtprint/qtprinterport.h"
#include "ui/printing/printerchoicedlg.h"

namespace bv::ui {

namespace {

QWidget* LiveWidget(void* owner) {
    if (!owner) return nullptr;
    // Compared by address and not dereferenced: an owner that is no live widget gives a dialog
    // without a parent.
    for (QWidget* w : QApplication::allWidgets())
        if (static_cast<void*>(w) == owner) return w;
    return nullptr;
}

}  // namespace

bool QtPrinterDialog::ShowPrinterSetup(void* owner) {
    QtPrinterPort* port = InstalledQtPrinterPort();
    if (!port) return false;
    TPrinterChoiceDlg dialog(*port, LiveWidget(owner));
    if (dialog.exec() != QDialog::Accepted) return false;
    return dialog.Apply();
}

void InstallQtPrinterDialog() {
    static QtPrinterDialog dialog;
    SetPrinterDialogPort(&dialog);
}

}  // namespace bv::ui
