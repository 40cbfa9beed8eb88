#pragma once
// The course image window: one course shown as its description sheet, drawn
// once into a picture when the window is created, in a scrolling view. On
// closing it offers to save the picture ("spara bana"): PNG, JPEG or BMP by
// the chosen name's extension (the picture shown), or an SVG or PDF drawing
// of it (drawn for the file); JPEG proposed. Cancelling saves nothing.
#include <QDialog>
#include <QImage>
#include <QString>
#include <memory>

#include "printing/sheets/courseimage.h"
#include "registers/competition.h"
#include "registers/records.h"
#include "ui/foundation/layer.h"

class QLabel;
class QScrollArea;

namespace bv::ui {

// Where the picture is saved: the save dialog, or a scripted answer in tests.
class PictureSaveChooser {
public:
    virtual ~PictureSaveChooser() = default;
    // The chosen file name, empty when the user cancelled.
    virtual QString Choose(QWidget* parent, const QString& proposed) = 0;
};

// The save dialog "spara bana" (object name saveBanaDlg), proposing .jpg.
class DialogSaveChooser : public PictureSaveChooser {
public:
    QString Choose(QWidget* parent, const QString& proposed) override;
};

class TbanImgForm : public QDialog {
    Q_OBJECT
public:
    // Init: copies the course and the class and creates the window; the
    // chooser (null: the save dialog) outlives it.
    TbanImgForm(QWidget* aOwner, const TrackRec& aTrack, const KlassRec& aKlass,
                PictureSaveChooser* chooser = nullptr);
    ~TbanImgForm() override;

    const QImage& Picture() const { return picture_; }
    // How often the picture was drawn (once, at creation).
    int Draws() const { return draws_; }
    // The file the picture went to on closing; empty when not saved.
    const QString& SavedFile() const { return saved_; }

    void done(int r) override;

    QLabel* img = nullptr;
    QScrollArea* scroller = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void FormClose();
    bool Save(const QString& file, QString& error);

    TrackRec TT;
    KlassRec KK;
    std::unique_ptr<CourseImage> sheet_;
    QImage picture_;
    PictureSaveChooser* chooser_;
    DialogSaveChooser dialogChooser_;
    int draws_ = 0;
    bool closed_ = false;
    QString saved_;
};

}  // namespace bv::ui
