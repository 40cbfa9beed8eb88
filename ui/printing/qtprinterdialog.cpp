#include "ui/printing/qtprinterdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "qtprint/previewport.h"
#include "qtprint/qtprinterport.h"
#include "ui/foundation/uitext.h"

namespace {

QWidget* LiveWidget(void* owner) {
    if (!owner) return nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (static_cast<void*>(w) == owner) return w;
    return nullptr;
}

// The virtual printer "Förhandsgranskning" is not one the toolkit's dialog
// can list: a tab of the dialog chooses it, on the paper chosen there.
QCheckBox* AddPreviewTab(QPrintDialog& dialog, bool current) {
    auto* tab = new QWidget;
    tab->setObjectName("PreviewTab");
    tab->setWindowTitle(QString::fromUtf8(QtPrinterPort::PreviewPrinterName));
    auto* box =
        new QCheckBox(Sv::tr("&Visa utskrifterna i förhandsgranskning i stället"), tab);
    box->setObjectName("cbPreview");
    box->setChecked(current);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addStretch();
    dialog.setOptionTabs({tab});
    return box;
}

// The preview printer made current with the paper and orientation the
// dialog left in the port.
bool SelectPreview(QtPrinterPort& port) {
    DeviceMode mode = port.CurrentMode();
    mode.Fixed.SetPrintQuality(int16_t(QtPrinterPort::PdfResolution));
    mode.Fixed.SetYResolution(int16_t(QtPrinterPort::PdfResolution));
    mode.Fixed.SetDriverExtra(0);
    mode.DriverData.clear();
    return port.SelectPrinter(Utf8ToCp1252(QtPrinterPort::PreviewPrinterName), &mode);
}

}  // namespace

bool QtPrinterDialog::ShowPrinterSetup(void* owner) {
    QtPrinterPort* port = InstalledQtPrinterPort();
    if (!port) return false;
    QPrinter printer(QPrinter::HighResolution);
    port->ConfigurePrinter(printer);
    QPrintDialog dialog(&printer, LiveWidget(owner));
    dialog.setObjectName("PrinterSetupDialog");
    dialog.setWindowTitle(Sv::tr("skrivare"));
    // Only the printer and its paper are chosen here; no document is
    // printed. Printing to a file is the "PDF" printer, listed with the rest.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
    QCheckBox* preview =
        InstalledPreviewPort() ? AddPreviewTab(dialog, port->CurrentIsPreview()) : nullptr;
    if (dialog.exec() != QDialog::Accepted) return false;
    if (!port->TakeFromPrinter(printer)) {
        MyMsg() =
            "skrivaren \"" + Utf8ToCp1252(printer.printerName().toStdString()) + "\" finns inte";
        return false;
    }
    if (preview && preview->isChecked()) return SelectPreview(*port);
    return true;
}

void InstallQtPrinterDialog() {
    static QtPrinterDialog dialog;
    SetPrinterDialogPort(&dialog);
}
