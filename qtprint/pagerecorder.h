#pragma once
// The pages of the virtual printer "Förhandsgranskning": each page of a
// document is recorded as a picture of the painter's commands, drawn in the
// pixels of a 600 dpi page, so that the same pages can be shown and later
// printed or saved as PDF command for command. A recorded document goes to
// the preview window (see previewport.h) when it ends, or, for a job series,
// when the series ends.
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "qtprint/layer.h"

namespace bv::qtprint {

// A page picture that reports the page's size and resolution to the painter,
// so that fonts are measured and sized as on the printed page.
class PagePicture : public QPicture {
public:
    PagePicture(QSize pixels, int resolution) : pixels_(pixels), resolution_(resolution) {}
    int Resolution() const { return resolution_; }

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    QSize pixels_;
    int resolution_;
};

// Recorded pages and the page they were drawn for. Every page is drawn in
// pixels of Resolution from the top-left corner of the whole sheet of Layout.
struct RecordedPages {
    QString Title;
    QPageLayout Layout;
    int Resolution = 600;
    // Not const: the toolkit plays a picture through a call that is not.
    std::vector<std::shared_ptr<PagePicture>> Pages;
};

class QtPageRecorder {
public:
    // ShowEach: every document is shown as it ends; otherwise the documents
    // are gathered until Show.
    explicit QtPageRecorder(bool showEach) : showEach_(showEach) {}
    ~QtPageRecorder();
    bool BeginDocument(const QPageLayout& layout, int resolution, const QString& title);
    bool NewPage();
    // Ends the document; shown now when each is; false when it could not be.
    bool EndDocument();
    // Drops the pages of the document in progress.
    void Discard();
    // Hands the gathered pages to the preview window; false with the reason
    // in the status message when there is none or nothing was recorded.
    bool Show();
    QPainter* Painter() { return painter_.isActive() ? &painter_ : nullptr; }
    const RecordedPages& Pages() const { return pages_; }

private:
    bool StartPage();
    void EndPage();

    bool showEach_;
    RecordedPages pages_;
    std::shared_ptr<PagePicture> page_;
    size_t documentStart_ = 0;  // the first page of the document in progress
    QPainter painter_;
};

// Draws the recorded pages with painter, which is begun on the first page of
// a device of the pages' resolution and sheet; newPage starts each further
// page. False when a page could not be started.
bool PlayPages(const RecordedPages& pages, QPainter& painter, const std::function<bool()>& newPage);

}  // namespace bv::qtprint
