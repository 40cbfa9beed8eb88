#pragma once
// The printers of this machine for the program: the CUPS printers Qt lists,
// and the virtual printer "PDF", always present, 600 dpi, writing PDF files.
// "PDF" is the default printer when CUPS names none. Where the program has a
// preview window (a preview port is installed) the virtual printer
// "Förhandsgranskning" is there too: its pages are recorded at 600 dpi and
// shown in that window. The current printer and
// its device mode are a state of this port; the devices it opens print on it.
// The documents of a job series on "PDF" go into one file.
// For the command line the documents of every device can instead be gathered
// into one PDF file of a given name.
#include <QString>
#include <memory>
#include <string>

#include "foundation/nativepath.h"
#include "printing/engine/printerport.h"
#include "qtprint/layer.h"
#include "qtprint/qtpicturereader.h"

class QPrinter;
class QGuiApplication;

namespace bv::qtprint {

class QtPdfCollector;
class QtPageRecorder;

// The user's documents folder, asked each time the "PDF" printer needs its
// folder (the program's own lookup lives above this library); empty when none.
using DocumentsFolderSource = NativePath (*)();

class QtPrinterPort : public PrinterPort {
public:
    // The name of the virtual printer; a CUPS queue of the same name is hidden by it.
    static constexpr const char* PdfPrinterName = "PDF";
    static constexpr int PdfResolution = 600;
    // The name as the toolkit spells it (UTF-8).
    static constexpr const char* PreviewPrinterName = "Förhandsgranskning";

    // Starts with the default printer current, with its own defaults. The
    // "PDF" printer writes into banvimaw32/pdf of documents' folder; without
    // a source only into a folder given with SetPdfFolder.
    explicit QtPrinterPort(DocumentsFolderSource documents);

    std::vector<std::string> InstalledPrinters() override;
    bool CurrentPrinter(CurrentPrinterInfo& out) override;
    bool SelectPrinter(std::string_view device, const DeviceMode* mode) override;
    bool DefaultPageSetup(DefaultPrinterInfo& out, uint32_t& error) override;
    std::unique_ptr<PrinterDevice> OpenDevice() override;
    // On the "PDF" printer the documents of a series become one file of the
    // PDF folder, named by the first one's title; on the others each document
    // is printed as it ends. Within a collection (CollectInto) they go into
    // its file as every document does.
    void BeginJobSeries() override;
    bool EndJobSeries() override;
    std::string LastSeriesFile() const override { return lastSeriesFile_; }
    ~QtPrinterPort() override;

    // The folder of the "PDF" printer's files: banvimaw32/pdf in the
    // documents folder, unless a test gave another; empty when neither is known.
    QString PdfFolder() const;
    void SetPdfFolder(const QString& folder) { pdfFolder_ = folder; }

    // From now on the documents of devices opened on this port, whatever the
    // printer, become pages of the one PDF file path (an earlier collection
    // is finished first).
    void CollectInto(const QString& path);
    // Writes the collected file and returns to printing on the printers;
    // false when nothing was collected or the file could not be written. The
    // status message names the file.
    bool FinishCollecting();
    bool Collecting() const { return collector_ != nullptr; }

    // The current printer as the toolkit names it, and its device mode.
    QString CurrentQtName() const { return currentQt_; }
    bool CurrentIsPdf() const { return currentQt_ == QLatin1String(PdfPrinterName); }
    bool CurrentIsPreview() const;
    const DeviceMode& CurrentMode() const { return mode_; }

    // Sets up a toolkit printer as the current printer and device mode say:
    // the printer (for "PDF" the PDF format; the caller names the file),
    // orientation, paper size and resolution.
    void ConfigurePrinter(QPrinter& printer) const;
    // Makes the printer a printer-setup dialog left in printer the current
    // one, with its orientation, paper size and resolution; false when it is
    // not one of the installed printers.
    bool TakeFromPrinter(const QPrinter& printer);

private:
    // The toolkit name of an installed printer named device (1252), exact
    // match first, then ignoring case; empty when there is none.
    QString FindPrinter(std::string_view device) const;
    QString DefaultQtName() const;
    // The printer's own device mode: name, portrait, default paper, resolution.
    DeviceMode DefaultMode(const QString& qtName) const;
    // Driver name (1252) of a printer: CUPS make and model; none for "PDF".
    std::string DriverOf(const QString& qtName) const;

    QString currentQt_;
    DeviceMode mode_;
    DocumentsFolderSource documents_;
    QString pdfFolder_;
    std::unique_ptr<QtPdfCollector> collector_;
    bool seriesCollects_ = false;  // collector_ gathers the series' documents
    std::string lastSeriesFile_;
    std::unique_ptr<QtPageRecorder> seriesRecorder_;  // the preview's series
};

// The one port of the program, installed into the printing code. Needs the
// application object; called once at start.
void InstallQtPrinterPort(DocumentsFolderSource documents);
// The installed port, null before InstallQtPrinterPort.
QtPrinterPort* InstalledQtPrinterPort();
// Takes the Qt port out of the current core again: printing sees no printer.
// The port itself stays, as InstalledQtPrinterPort gives it.
void RemoveQtPrinterPort();

// Printing for the command line: the toolkit on the offscreen platform (made
// here when the process has none yet), the port installed, and every document
// printed while this lives gathered into the PDF file path (so no documents
// folder is needed). Both forms read picture files of every format the window
// program prints while they live.
// The toolkit for a process that has none yet, on the offscreen platform
// unless the caller chose one; null when there is one already.
std::unique_ptr<QGuiApplication> OffscreenApplication();

class OffscreenPdfPrinting {
public:
    explicit OffscreenPdfPrinting(const std::string& path);
    ~OffscreenPdfPrinting();
    // Writes the file; false when nothing was printed or the file could not
    // be written. The status message names the file either way.
    bool Finish();

private:
    std::unique_ptr<QGuiApplication> app_;
    QtPictureReader pictures_;
    PictureReaderPortScope picturesInstalled_{&pictures_};
    bool finished_ = false;
};

// Printing for the command line on the machine's printers: the toolkit on the
// offscreen platform when the process has none, and the port installed for
// as long as this lives.
class OffscreenPrinting {
public:
    explicit OffscreenPrinting(DocumentsFolderSource documents);
    ~OffscreenPrinting();

private:
    std::unique_ptr<QGuiApplication> app_;
    QtPictureReader pictures_;
    PictureReaderPortScope picturesInstalled_{&pictures_};
};

}  // namespace bv::qtprint
