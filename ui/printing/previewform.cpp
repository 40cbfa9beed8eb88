/*
 * Plays one set of recorded pages to three kinds of target: the preview widget, a real printer and
 * a PDF file. QtPreviewPort::ShowPages copies the recording into a new window, which keeps it
 * while open, because the widget asks for the pages through Paint and the buttons may print or
 * save them later. Paint serves both the widget and a real printer; PDF output goes through a
 * QtPdfCollector that is begun, played to and then finished or discarded. Report shows what the
 * status message holds once a job has run.
 */
#include "ui/printing/previewform.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/codepage.h"
#include "foundation/filenamepart.h"
#include "foundation/mymsg.h"
#include "qtprint/qtprinterdevice.h"
#include "qtprint/qtprinterport.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

QString FromProgram(std::string_view s) {
    return QString::fromStdString(Cp1252ToUtf8(s));
}

// The name the save dialog proposes: the title as the PDF printer names files.
QString SuggestedName(const QString& title) {
    return FromProgram(FileNamePart(Utf8ToCp1252(title.toStdString()), "utskrift")) +
           QStringLiteral(".pdf");
}

// The window the preview stands over: the main window ("MainForm"), so that
// it opens in front of it and not behind it. Not the window that was active
// while the pages were made: a dialog that printed, the report window or the
// progress window may close before the preview does and would take the
// preview with it. Without a main window the preview stands alone.
QWidget* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget() && w->objectName() == QLatin1String("MainForm") && w->isVisible())
            return w;
    return nullptr;
}

// The text comes in as the untranslated source and is looked up here; callers wrap it in
// QT_TRANSLATE_NOOP so that the translation tools still find it.
QToolButton* Tool(QWidget* parent, const char* name, const char* text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(Sv::tr(text));
    return b;
}

}  // namespace

TPreviewForm::TPreviewForm(RecordedPages pages, QWidget* parent)
    : QWidget(parent, Qt::Window), pages_(std::move(pages)) {
    setObjectName("PreviewForm");
    // Closing the window deletes it, so it must be created with new, and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Read from pages_, as the parameter has been moved from by now.
    setWindowTitle(Sv::tr("Förhandsgranskning – ") + pages_.Title);

    // The preview's own printer only lays out the recorded sheet: the pages
    // are played at their resolution over the whole sheet, as on every
    // printer they go to from here.
    sheet_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    sheet_->setFullPage(true);
    sheet_->setResolution(pages_.Resolution);
    sheet_->setPageLayout(pages_.Layout);
    view_ = new QPrintPreviewWidget(sheet_.get(), this);
    view_->setObjectName("PreviewPages");
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &TPreviewForm::Paint);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &TPreviewForm::UpdateCount);

    auto* bar = new QHBoxLayout;
    auto* prev = Tool(this, "PrevPage", QT_TRANSLATE_NOOP("Sv", "◀ &Föregående"));
    auto* next = Tool(this, "NextPage", QT_TRANSLATE_NOOP("Sv", "&Nästa ▶"));
    auto* zoomIn = Tool(this, "ZoomIn", QT_TRANSLATE_NOOP("Sv", "Fö&rstora"));
    auto* zoomOut = Tool(this, "ZoomOut", QT_TRANSLATE_NOOP("Sv", "För&minska"));
    auto* fit = Tool(this, "FitPage", QT_TRANSLATE_NOOP("Sv", "&Hel sida"));
    auto* single = Tool(this, "SinglePage", QT_TRANSLATE_NOOP("Sv", "&En sida"));
    auto* facing = Tool(this, "SideBySide", QT_TRANSLATE_NOOP("Sv", "Sida &vid sida"));
    count_ = new QLabel(this);
    count_->setObjectName("PageCount");
    // On page 1 this asks for page 0, and the next button on the last page asks for one too many;
    // the preview widget ignores numbers outside its range, so neither needs a check.
    connect(prev, &QToolButton::clicked, this, [this] {
        view_->setCurrentPage(view_->currentPage() - 1);
        UpdateCount();
    });
    connect(next, &QToolButton::clicked, this, [this] {
        view_->setCurrentPage(view_->currentPage() + 1);
        UpdateCount();
    });
    // Lambdas, because clicked carries a bool that a direct connection would pass on as the zoom
    // factor: false would become 0.
    connect(zoomIn, &QToolButton::clicked, view_, [this] { view_->zoomIn(); });
    connect(zoomOut, &QToolButton::clicked, view_, [this] { view_->zoomOut(); });
    connect(fit, &QToolButton::clicked, view_, &QPrintPreviewWidget::fitInView);
    connect(single, &QToolButton::clicked, view_, &QPrintPreviewWidget::setSinglePageViewMode);
    connect(facing, &QToolButton::clicked, view_, &QPrintPreviewWidget::setFacingPagesViewMode);
    for (QWidget* w :
         std::initializer_list<QWidget*>{prev, next, count_, zoomOut, zoomIn, fit, single, facing})
        bar->addWidget(w);
    bar->addStretch();

    printers_ = new QComboBox(this);
    printers_->setObjectName("cbPrinter");
    // The preview itself is left out, being no device that PrintTo can open. A "PDF" entry stays,
    // since PrintTo handles that name separately.
    for (const std::string& name : GetPrinterPort().InstalledPrinters())
        if (FromProgram(name) != QString::fromUtf8(QtPrinterPort::PreviewPrinterName))
            printers_->addItem(FromProgram(name));
    auto* print = new QPushButton(Sv::tr("&Skriv ut"), this);
    print->setObjectName("btnPrint");
    auto* save = new QPushButton(Sv::tr("S&para som PDF..."), this);
    save->setObjectName("btnSavePdf");
    connect(print, &QPushButton::clicked, this, &TPreviewForm::PrintChosen);
    connect(save, &QPushButton::clicked, this, &TPreviewForm::SaveChosen);
    bar->addWidget(printers_);
    bar->addWidget(print);
    bar->addWidget(save);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);
    // A page high where the screen has room, never more than the screen.
    const QSize room = screen()->availableGeometry().size() * 0.9;
    // With 1920 by 1040 available, room is 1728 by 936 and the window becomes 900 by 936.
    resize(std::min(900, room.width()), std::min(1000, room.height()));
    // This asks for the pages at once through paintRequested, so the connections above and count_
    // must be in place before it.
    view_->updatePreview();
    UpdateCount();
    // Escape closes the preview as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setObjectName("EscapeCloses");
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

// Defined here because the unique_ptr needs the full QPrinter type to delete it, and the header
// only declares that class.
TPreviewForm::~TPreviewForm() = default;

// Resolution and layout must be set before the painter starts, as they cannot be changed while
// painting. Starting the painter opens the first page, so newPage is asked for only between pages:
// three pages take two calls.
void TPreviewForm::Paint(QPrinter* printer) {
    printer->setFullPage(true);
    printer->setResolution(pages_.Resolution);
    printer->setPageLayout(pages_.Layout);
    QPainter painter(printer);
    PlayPages(pages_, painter, [printer] { return printer->newPage(); });
}

int TPreviewForm::PageCount() const {
    return view_->pageCount();
}

int TPreviewForm::CurrentPage() const {
    return view_->currentPage();
}

double TPreviewForm::Zoom() const {
    return view_->zoomFactor();
}

void TPreviewForm::UpdateCount() {
    count_->setText(Sv::tr("Sida %1 av %2").arg(CurrentPage()).arg(PageCount()));
}

bool TPreviewForm::SaveAs(const QString& path) {
    QtPdfCollector pdf(path);
    if (!pdf.BeginDocument(pages_.Layout, pages_.Title)) return false;
    // The collector opens the first page itself; PlayPages asks for the rest.
    bool ok = pdf.Painter() && PlayPages(pages_, *pdf.Painter(), [&pdf] { return pdf.NewPage(); });
    // False both when there was no painter and when playback broke off; either way the file is
    // discarded instead of finished.
    if (!ok) {
        pdf.Discard();
        return false;
    }
    return pdf.Finish();
}

// "PDF" goes to a collector in the port's PDF folder, played to as in SaveAs; another name goes to
// a QPrinter through Paint. The installed port is required for both.
bool TPreviewForm::PrintTo(const std::string& device) {
    QtPrinterPort* port = InstalledQtPrinterPort();
    if (!port) return false;
    if (device == QtPrinterPort::PdfPrinterName) {
        std::unique_ptr<QtPdfCollector> pdf = QtPdfCollector::InFolder(port->PdfFolder());
        if (!pdf->BeginDocument(pages_.Layout, pages_.Title)) return false;
        QtPdfCollector& file = *pdf;
        if (!file.Painter() ||
            !PlayPages(pages_, *file.Painter(), [&file] { return file.NewPage(); })) {
            pdf->Discard();
            return false;
        }
        return pdf->Finish();
    }
    const QString name = FromProgram(device);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    if (!printer.isValid()) {
        MyMsg() = Utf8ToCp1252(("skrivaren \"" + name + "\" finns inte").toStdString());
        return false;
    }
    printer.setDocName(pages_.Title);
    Paint(&printer);
    // Paint's painter is gone once it returns, which ends the job, so the state read here covers
    // the closing of the job too.
    if (printer.printerState() == QPrinter::Error) {
        MyMsg() = Utf8ToCp1252(("utskriften till \"" + name + "\" misslyckades").toStdString());
        return false;
    }
    MyMsg() = Utf8ToCp1252(("utskriven på " + name).toStdString());
    return true;
}

void TPreviewForm::Report(bool ok) {
    QMessageBox box(ok ? QMessageBox::Information : QMessageBox::Warning,
                    Sv::tr("Förhandsgranskning"), FromProgram(MyMsg().Str()), QMessageBox::Ok,
                    this);
    box.setObjectName("info");
    box.exec();
}

// The list's text goes back to 1252, the encoding PrintTo expects. PrintTo runs before Report is
// entered, so Report finds its message.
void TPreviewForm::PrintChosen() {
    Report(PrintTo(Utf8ToCp1252(printers_->currentText().toStdString())));
}

void TPreviewForm::SaveChosen() {
    const QString path = QFileDialog::getSaveFileName(
        this, Sv::tr("Spara som PDF"), SuggestedName(pages_.Title), Sv::tr("PDF-filer (*.pdf)"));
    // Cancelled: nothing is written and no message appears.
    if (path.isEmpty()) return;
    Report(SaveAs(path));
}

// The window is not modal, so this returns while it is still open. No pointer is kept: the window
// deletes itself on closing, or goes with the main window.
void QtPreviewPort::ShowPages(const RecordedPages& pages) {
    auto* form = new TPreviewForm(pages, MainWindow());
    form->show();
    form->raise();
    form->activateWindow();
}

void InstallQtPreviewPort() {
    // Static, because only its address is handed over and it must stay valid after this function
    // returns.
    static QtPreviewPort port;
    SetPreviewPort(&port);
}

}  // namespace bv::ui
