/*
 * Presents the printers Qt lists, plus two virtual ones, to the printing code under 1252 names,
 * and opens devices for whichever printer is current. The current printer is the pair currentQt_
 * and mode_: selection and the setup dialog replace both together, and OpenDevice reads them. A
 * collector_ takes precedence over the printer and the preview; seriesCollects_ tells whether a
 * job series made it or CollectInto did. The last part keeps the one installed port and the
 * objects that install it for a command-line run and take it out again.
 */
#include "qtprint/qtprinterport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <memory>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "qtprint/previewport.h"
#include "qtprint/qtprinterdevice.h"

namespace bv::qtprint {

namespace {

// Printer names leave the toolkit through here and return through FromProgram. The round trip need
// not restore the same text, so FindPrinter compares in 1252 first.
std::string ToProgram(const QString& s) {
    return Utf8ToCp1252(s.toUtf8().toStdString());
}

QString FromProgram(std::string_view s) {
    return QString::fromStdString(Cp1252ToUtf8(s));
}

// Rounds to the nearest thousandth: 0.25 inch gives 250, 0.1667 gives 167.
int32_t MilleInch(double inches) {
    return int32_t(std::lround(inches * 1000));
}

// Compares case and all; FindPrinter returns the constant's own spelling for "pdf" too, so that
// this test holds afterwards.
bool IsPdf(const QString& name) {
    return name == QLatin1String(QtPrinterPort::PdfPrinterName);
}

// Decoded as UTF-8 because of the "ö", which Latin-1 decoding would turn into two characters.
QString PreviewName() {
    return QString::fromUtf8(QtPrinterPort::PreviewPrinterName);
}

// The preview printer is one only while a window can show its pages.
bool IsPreview(const QString& name) {
    return name == PreviewName();
}

// The virtual printers lay out pages the same way: a 600 dpi sheet.
bool IsVirtual(const QString& name) {
    return IsPdf(name) || IsPreview(name);
}

// A printer object of the toolkit for reading a printer's defaults.
std::unique_ptr<QPrinter> ProbePrinter(const QString& qtName) {
    // CUPS is not asked about a virtual printer. Its defaults are made here, and the A4 set below
    // becomes the paper of its default mode.
    if (IsVirtual(qtName)) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setResolution(QtPrinterPort::PdfResolution);
        p->setPageSize(QPageSize(QPageSize::A4));
        return p;
    }
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(qtName), QPrinter::HighResolution);
}

}  // namespace

QtPrinterPort::QtPrinterPort(DocumentsFolderSource documents) : documents_(documents) {
    // The name comes first, since the mode is derived from it.
    currentQt_ = DefaultQtName();
    mode_ = DefaultMode(currentQt_);
}

std::vector<std::string> QtPrinterPort::InstalledPrinters() {
    std::vector<std::string> names;
    // Queues named like a virtual printer are left out; "PDF" itself is added once below.
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        if (!IsVirtual(n)) names.push_back(ToProgram(n));
    names.push_back(PdfPrinterName);
    if (InstalledPreviewPort()) names.push_back(ToProgram(PreviewName()));
    return names;
}

QString QtPrinterPort::FindPrinter(std::string_view device) const {
    QString wanted = FromProgram(device);
    // The virtual names are tried before the queues, in any case of letters.
    if (wanted.compare(QLatin1String(PdfPrinterName), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(PdfPrinterName);
    if (InstalledPreviewPort() && wanted.compare(PreviewName(), Qt::CaseInsensitive) == 0)
        return PreviewName();
    // Compared as program texts, so that a name with letters 1252 lacks is
    // found under the name the list gave for it.
    QStringList all = QPrinterInfo::availablePrinterNames();
    for (const QString& n : all)
        if (ToProgram(n) == device) return n;
    // Only when no queue matched exactly, so "Laser" and "laser" can still be told apart.
    for (const QString& n : all)
        if (n.compare(wanted, Qt::CaseInsensitive) == 0) return n;
    return QString();
}

QString QtPrinterPort::DefaultQtName() const {
    QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? QString::fromLatin1(PdfPrinterName) : name;
}

std::string QtPrinterPort::DriverOf(const QString& qtName) const {
    if (IsVirtual(qtName)) return std::string();
    return ToProgram(QPrinterInfo::printerInfo(qtName).makeAndModel());
}

DeviceMode QtPrinterPort::DefaultMode(const QString& qtName) const {
    DeviceMode m;
    std::unique_ptr<QPrinter> p = ProbePrinter(qtName);
    m.Fixed.SetDeviceName(ToProgram(qtName));
    // Device modes count orientation as 1 for portrait and 2 for landscape; ConfigurePrinter tests
    // for the same 2.
    m.Fixed.SetOrientation(p->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1);
    // Stored as the Windows paper number, for example 9 for A4; ConfigurePrinter maps it back to a
    // page size.
    m.Fixed.SetPaperSize(int16_t(p->pageLayout().pageSize().windowsId()));
    int dpi = IsVirtual(qtName) ? PdfResolution : p->resolution();
    // A positive print quality is the resolution in dpi itself, and ConfigurePrinter reads it that
    // way.
    m.Fixed.SetPrintQuality(int16_t(dpi));
    m.Fixed.SetYResolution(int16_t(dpi));
    m.Fixed.SetDriverExtra(0);
    return m;
}

bool QtPrinterPort::CurrentIsPreview() const {
    return IsPreview(currentQt_);
}

bool QtPrinterPort::CurrentPrinter(CurrentPrinterInfo& out) {
    if (currentQt_.isEmpty()) return false;
    out.Device = ToProgram(currentQt_);
    out.Driver = DriverOf(currentQt_);
    out.Port.clear();
    out.HasDevMode = true;
    out.Mode = mode_;
    return true;
}

bool QtPrinterPort::SelectPrinter(std::string_view device, const DeviceMode* mode) {
    // Looked up before anything is assigned, so an unknown name leaves the current printer and its
    // mode as they were.
    QString qtName = FindPrinter(device);
    if (qtName.isEmpty()) return false;
    currentQt_ = qtName;
    if (!mode) {
        mode_ = DefaultMode(qtName);
        return true;
    }
    // Kept as given, so that reading it back returns what was selected; the
    // name is always that of the printer.
    mode_ = *mode;
    mode_.Fixed.SetDeviceName(ToProgram(qtName));
    // The size in the fixed part must agree with the driver bytes held: 40 declared with none
    // present becomes 0.
    if (mode_.DriverData.size() != mode_.Fixed.DriverExtra())
        mode_.Fixed.SetDriverExtra(uint16_t(mode_.DriverData.size()));
    return true;
}

bool QtPrinterPort::DefaultPageSetup(DefaultPrinterInfo& out, uint32_t& error) {
    // Describes the default printer, which need not be the current one; error is set only on
    // failure.
    QString qtName = DefaultQtName();
    std::unique_ptr<QPrinter> p = ProbePrinter(qtName);
    if (!p->isValid() && !IsPdf(qtName)) {
        error = PageSetupNoDefaultPrinter;
        return false;
    }
    out.Mode = DefaultMode(qtName);
    out.DevNames = MakeDevNames(DriverOf(qtName), ToProgram(qtName), "", true);
    out.PageSetup = PageSetupBytes{};
    // The page setup is in thousandths of an inch, with the flag that says
    // so: the settings made from it write their default margins in that
    // unit (a report's 500 is half an inch), as the page setup of the
    // systems the settings come from does. Without the flag the engine would
    // read them as hundredths of a millimetre and print 5 mm for 12.7.
    out.PageSetup.SetFlags(PsdReturnDefault | PsdNoWarning | PsdMarginsPerMilleInch);
    QMarginsF in = p->pageLayout().margins(QPageLayout::Inch);
    out.PageSetup.SetMargins(MilleInch(in.left()), MilleInch(in.top()), MilleInch(in.right()),
                             MilleInch(in.bottom()));
    return true;
}

void QtPrinterPort::ConfigurePrinter(QPrinter& printer) const {
    if (IsVirtual(currentQt_)) {
        // The virtual printers ignore the resolution in the mode and stay at 600 dpi.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(PdfResolution);
    } else {
        printer.setPrinterName(currentQt_);
        // Zero or a negative quality is no dpi value, so the toolkit's own resolution is kept.
        if (mode_.Fixed.PrintQuality() > 0) printer.setResolution(mode_.Fixed.PrintQuality());
    }
    // A paper number the toolkit does not know gives Custom; the printer then keeps the page size
    // it has.
    QPageSize::PageSizeId id = QPageSize::id(mode_.Fixed.PaperSize());
    if (id != QPageSize::Custom) printer.setPageSize(QPageSize(id));
    printer.setPageOrientation(mode_.Fixed.Orientation() == 2 ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
}

bool QtPrinterPort::TakeFromPrinter(const QPrinter& printer) {
    // The PDF output format decides before the printer name is looked at.
    QString qtName = printer.outputFormat() == QPrinter::PdfFormat
                         ? QString::fromLatin1(PdfPrinterName)
                         : printer.printerName();
    if (FindPrinter(ToProgram(qtName)).isEmpty()) return false;
    currentQt_ = FindPrinter(ToProgram(qtName));
    // Starts from the printer's defaults, so the fields not taken from the dialog do not linger
    // from the previous printer.
    DeviceMode m = DefaultMode(currentQt_);
    m.Fixed.SetOrientation(printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1);
    m.Fixed.SetPaperSize(int16_t(printer.pageLayout().pageSize().windowsId()));
    if (!IsVirtual(currentQt_)) {
        m.Fixed.SetPrintQuality(int16_t(printer.resolution()));
        m.Fixed.SetYResolution(int16_t(printer.resolution()));
    }
    mode_ = m;
    return true;
}

// Defined here because the unique_ptr members need the complete collector and recorder types,
// which the header only declares.
QtPrinterPort::~QtPrinterPort() = default;

QString QtPrinterPort::PdfFolder() const {
    // A folder given by SetPdfFolder wins over the documents folder.
    if (!pdfFolder_.isEmpty()) return pdfFolder_;
    if (!documents_) return QString();
    const NativePath docs = documents_();
    if (docs.empty()) return QString();
    // The path is held as file-system bytes, hence decodeName; EndJobSeries goes the other way
    // with encodeName.
    return QDir(QFile::decodeName(QByteArray::fromStdString(docs.Bytes())))
        .filePath(QStringLiteral("banvimaw32/pdf"));
}

std::unique_ptr<PrinterDevice> QtPrinterPort::OpenDevice() {
    if (currentQt_.isEmpty()) return nullptr;
    std::unique_ptr<QPrinter> printer;
    // A toolkit printer is made only when the documents really go to a queue; without one the
    // device works as the "PDF" printer.
    if (!collector_ && !IsVirtual(currentQt_)) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ConfigurePrinter(*printer);
    }
    // The device borrows the collector, so it must be gone before FinishCollecting destroys it.
    // The same holds for the series recorder and EndJobSeries.
    auto device =
        std::make_unique<QtPrinterDevice>(std::move(printer), mode_, PdfFolder(), collector_.get());
    // A collection for the command line takes every document, the preview's too.
    if (!collector_ && CurrentIsPreview()) {
        if (seriesRecorder_)
            device->RecordInto(seriesRecorder_.get());
        else
            device->RecordOwn();
    }
    return device;
}

void QtPrinterPort::BeginJobSeries() {
    // A series still open is ended first, so two never share a recorder or a file.
    EndJobSeries();
    if (!collector_ && CurrentIsPreview()) {
        seriesRecorder_ = std::make_unique<QtPageRecorder>(false);
        return;
    }
    // A collection begun by CollectInto goes on undisturbed, and a real queue needs no
    // preparation.
    if (collector_ || !CurrentIsPdf()) return;
    collector_ = QtPdfCollector::InFolder(PdfFolder());
    seriesCollects_ = true;
}

bool QtPrinterPort::EndJobSeries() {
    if (seriesRecorder_) {
        const bool shown = seriesRecorder_->Show();
        seriesRecorder_.reset();
        return shown;
    }
    // With no series open there is nothing to fail, so the answer is true.
    if (!seriesCollects_) return true;
    seriesCollects_ = false;
    // Copied before FinishCollecting destroys the collector. The path is empty when no document
    // began, and then lastSeriesFile_ keeps its earlier value.
    const QString file = collector_ ? collector_->Path() : QString();
    const bool written = FinishCollecting();
    if (written && !file.isEmpty()) lastSeriesFile_ = QFile::encodeName(file).toStdString();
    return written;
}

void QtPrinterPort::CollectInto(const QString& path) {
    FinishCollecting();
    // Cleared so that a later EndJobSeries does not close the new collector, which belongs to the
    // caller's collection.
    seriesCollects_ = false;
    collector_ = std::make_unique<QtPdfCollector>(path);
}

bool QtPrinterPort::FinishCollecting() {
    if (!collector_) return false;
    bool ok = collector_->Finish();
    // Dropped even when writing failed: devices opened later print on the current printer again.
    collector_.reset();
    return ok;
}

namespace {
std::unique_ptr<QtPrinterPort> installedPort;
}

void InstallQtPrinterPort(DocumentsFolderSource documents) {
    installedPort = std::make_unique<QtPrinterPort>(documents);
    // The printing code gets a bare pointer; installedPort remains the owner.
    SetPrinterPort(installedPort.get());
}

QtPrinterPort* InstalledQtPrinterPort() {
    return installedPort.get();
}

void RemoveQtPrinterPort() {
    SetPrinterPort(nullptr);
}

std::unique_ptr<QGuiApplication> OffscreenApplication() {
    if (QGuiApplication::instance()) return nullptr;
    // Must be set before the application is constructed, which reads it; a platform already chosen
    // in the environment stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "banvima";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The application is made in the initializer list, before the port asks for printers. No documents
// source is needed, since CollectInto names the file.
OffscreenPdfPrinting::OffscreenPdfPrinting(const std::string& path) : app_(OffscreenApplication()) {
    InstallQtPrinterPort(nullptr);
    InstalledQtPrinterPort()->CollectInto(QString::fromLocal8Bit(path.c_str()));
}

OffscreenPdfPrinting::~OffscreenPdfPrinting() {
    Finish();
}

bool OffscreenPdfPrinting::Finish() {
    // A second call does nothing and returns false, so the destructor can call this after an
    // explicit Finish.
    if (finished_) return false;
    finished_ = true;
    // The file is written while app_ still exists; members are destroyed only after the
    // destructor's body.
    bool ok = InstalledQtPrinterPort()->FinishCollecting();
    RemoveQtPrinterPort();
    return ok;
}

OffscreenPrinting::OffscreenPrinting(DocumentsFolderSource documents)
    : app_(OffscreenApplication()) {
    InstallQtPrinterPort(documents);
}

OffscreenPrinting::~OffscreenPrinting() {
    // Unhooks the port before app_ is destroyed with the other members.
    RemoveQtPrinterPort();
}

}  // namespace bv::qtprint
