#pragma once
// The window of the virtual printer "Förhandsgranskning": the recorded pages
// page by page or side by side, zoomed, with their count, and from there the
// same pages printed on one of the machine's printers or saved as a PDF file.
#include <QWidget>
#include <memory>
#include <string>

#include "qtprint/pagerecorder.h"
#include "qtprint/previewport.h"
#include "ui/foundation/layer.h"

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace bv::ui {

class TPreviewForm : public QWidget {
    Q_OBJECT

public:
    explicit TPreviewForm(RecordedPages pages, QWidget* parent = nullptr);
    ~TPreviewForm() override;
    int PageCount() const;
    int CurrentPage() const;
    double Zoom() const;
    // Prints the pages on the installed printer of that device name (1252);
    // "PDF" writes them as a file of the PDF folder. False with the reason in
    // the status message.
    bool PrintTo(const std::string& device);
    // Writes the pages into the PDF file path.
    bool SaveAs(const QString& path);

private:
    void Paint(QPrinter* printer);
    void UpdateCount();
    void PrintChosen();
    void SaveChosen();
    void Report(bool ok);

    RecordedPages pages_;
    std::unique_ptr<QPrinter> sheet_;
    QPrintPreviewWidget* view_;
    QComboBox* printers_;
    QLabel* count_;
};

// Shows every recorded document in a window of its own.
class QtPreviewPort : public PreviewPort {
public:
    void ShowPages(const RecordedPages& pages) override;
};

// Installs the preview window (once, at start).
void InstallQtPreviewPort();

}  // namespace bv::ui
