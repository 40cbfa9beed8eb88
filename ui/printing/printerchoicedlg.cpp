/*
 * Lets the user choose printer, paper and orientation, starting from the port's current setting.
 * The controls hold the choice: the constructor fills them from the port, OpenPlatformDialog
 * passes them through the platform's print dialog and back, and Apply hands them to the port. OK
 * only closes the dialog as accepted; the port stays unchanged until Apply is called, which must
 * happen while the dialog still exists.
 */
#include "ui/printing/printerchoicedlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/mymsg.h"
#include "qtprint/qtprinterport.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

// The papers offered; another paper of the current setting joins them.
const QPageSize::PageSizeId Papers[] = {QPageSize::A4, QPageSize::A3,     QPageSize::A5,
                                        QPageSize::B5, QPageSize::Letter, QPageSize::Legal};

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

TPrinterChoiceDlg::TPrinterChoiceDlg(QtPrinterPort& port, QWidget* parent)
    : QDialog(parent), port_(port) {
    setObjectName("PrinterSetupDialog");
    setWindowTitle(Sv::tr("skrivare"));
    setModal(true);

    cbPrinter = new QComboBox(this);
    cbPrinter->setObjectName("cbPrinter");
    for (const std::string& name : port.InstalledPrinters()) cbPrinter->addItem(FromCp(name));
    // findText gives -1 when the current printer is not in the list; the first entry is then
    // selected.
    const int current = cbPrinter->findText(port.CurrentQtName());
    cbPrinter->setCurrentIndex(current < 0 ? 0 : current);
    cbPrinter->setToolTip(
        Sv::tr("skrivarna i datorn; PDF skriver en fil, Förhandsgranskning visar "
               "utskriften på skärmen"));

    cbPaper = new QComboBox(this);
    cbPaper->setObjectName("cbPaper");
    // The paper's id is stored as the item's data, and later lookups go by it and not by the shown
    // name.
    for (QPageSize::PageSizeId id : Papers) cbPaper->addItem(QPageSize::name(id), int(id));
    // Turns the Windows paper number into Qt's id, so 9 gives A4; a number Qt does not know gives
    // Custom.
    const QPageSize::PageSizeId paper = QPageSize::id(port.CurrentMode().Fixed.PaperSize());
    if (paper != QPageSize::Custom && cbPaper->findData(int(paper)) < 0)
        cbPaper->addItem(QPageSize::name(paper), int(paper));
    // A Custom paper has no entry of its own, so A4 is preselected for it. A known paper outside
    // the list, such as B4, was added above and is found here as the last entry.
    const int paperAt = cbPaper->findData(int(paper == QPageSize::Custom ? QPageSize::A4 : paper));
    cbPaper->setCurrentIndex(paperAt < 0 ? 0 : paperAt);

    // The buttons share this box as parent, which makes them exclude each other. Orientation 2 in
    // the port's mode selects landscape, any other value portrait.
    auto* orientation = new QGroupBox(Sv::tr("riktning"), this);
    rbPortrait = new QRadioButton(Sv::tr("s&tående"), orientation);
    rbPortrait->setObjectName("rbPortrait");
    rbLandscape = new QRadioButton(Sv::tr("&liggande"), orientation);
    rbLandscape->setObjectName("rbLandscape");
    (port.CurrentMode().Fixed.Orientation() == 2 ? rbLandscape : rbPortrait)->setChecked(true);
    auto* orientationRow = new QHBoxLayout(orientation);
    orientationRow->addWidget(rbPortrait);
    orientationRow->addWidget(rbLandscape);

    btnProperties = new QPushButton(Sv::tr("&egenskaper..."), this);
    btnProperties->setObjectName("btnProperties");
    btnProperties->setToolTip(Sv::tr("skrivarens egen dialog, för drivrutinens val"));
    connect(btnProperties, &QPushButton::clicked, this, &TPrinterChoiceDlg::OpenPlatformDialog);
    connect(cbPrinter, &QComboBox::currentIndexChanged, this,
            &TPrinterChoiceDlg::ShowPropertiesState);
    // The printer was selected before the signal was connected, so the button's first state has to
    // be set by hand.
    ShowPropertiesState();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(Sv::tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(Sv::tr("&Avbryt"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("btnCancel");
    // Accepting stores nothing in the port; that is left to Apply.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    auto* printerLabel = new QLabel(Sv::tr("&skrivare"), this);
    // The & in a label works as a shortcut only with a buddy, which then receives the focus.
    printerLabel->setBuddy(cbPrinter);
    auto* paperLabel = new QLabel(Sv::tr("&papper"), this);
    paperLabel->setBuddy(cbPaper);
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(cbPrinter, 1);
    printerRow->addWidget(btnProperties);
    form->addRow(printerLabel, printerRow);
    form->addRow(paperLabel, cbPaper);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(buttons);
}

// Compares names, since the list holds nothing else to tell the virtual printers by. The preview's
// name is read as UTF-8 because of its ö, which would come out garbled as Latin-1.
bool TPrinterChoiceDlg::ChosenIsVirtual() const {
    const QString name = cbPrinter->currentText();
    return name == QLatin1String(QtPrinterPort::PdfPrinterName) ||
           name == U(QtPrinterPort::PreviewPrinterName);
}

void TPrinterChoiceDlg::ShowPropertiesState() {
    // The virtual printers have no driver of their own.
    btnProperties->setEnabled(!ChosenIsVirtual());
}

// The QPrinter here only carries settings into the platform dialog and back; nothing is printed
// with it. If that dialog is cancelled, the controls keep their values.
void TPrinterChoiceDlg::OpenPlatformDialog() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(cbPrinter->currentText());
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(cbPaper->currentData().toInt())));
    printer.setPageOrientation(rbLandscape->isChecked() ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PlatformPrintDialog");
    // This replaces the whole set of options, so page ranges and printing to a file are not asked
    // for.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return;
    // A printer missing from the list leaves the selection as it was. A changed selection also
    // updates the properties button through the signal.
    const int at = cbPrinter->findText(printer.printerName());
    if (at >= 0) cbPrinter->setCurrentIndex(at);
    const QPageSize::PageSizeId id = printer.pageLayout().pageSize().id();
    // Adding a missing paper first guarantees that the lookup below finds an entry.
    if (cbPaper->findData(int(id)) < 0) cbPaper->addItem(QPageSize::name(id), int(id));
    cbPaper->setCurrentIndex(cbPaper->findData(int(id)));
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? rbLandscape : rbPortrait)
        ->setChecked(true);
}

// Builds a QPrinter from the controls and lets the port take its settings; if the port refuses,
// the status message names the printer. For a real printer or PDF that is all, while the preview
// needs a second step to be selected under its own name.
bool TPrinterChoiceDlg::Apply() {
    const QString name = cbPrinter->currentText();
    QPrinter printer(QPrinter::HighResolution);
    // The virtual printers take the paper as a PDF file does.
    if (ChosenIsVirtual())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(name);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(cbPaper->currentData().toInt())));
    printer.setPageOrientation(rbLandscape->isChecked() ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
    if (!port_.TakeFromPrinter(printer)) {
        MyMsg() = "skrivaren \"" + ToCp(name) + "\" finns inte";
        return false;
    }
    if (name != U(QtPrinterPort::PreviewPrinterName)) return true;
    // The preview printer, on the paper and orientation now in the port.
    DeviceMode mode = port_.CurrentMode();
    // In a Windows device mode a positive print quality is the horizontal dots per inch and
    // YResolution the vertical, so both get the same value. The fields are 16 bits wide, which
    // limits the resolution to 32767.
    mode.Fixed.SetPrintQuality(int16_t(QtPrinterPort::PdfResolution));
    mode.Fixed.SetYResolution(int16_t(QtPrinterPort::PdfResolution));
    // The extra size and the driver's data describe the same block and must be emptied together.
    mode.Fixed.SetDriverExtra(0);
    mode.DriverData.clear();
    return port_.SelectPrinter(ToCp(name), &mode);
}

}  // namespace bv::ui
