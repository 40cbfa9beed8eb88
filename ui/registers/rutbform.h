#pragma once
// The edit dialog of one description of the newer register: search word,
// text, box and the 48 x 72 picture, drawn dot by dot or taken from a
// picture file, with the picture beside it as large as on the sheet. It works
// on the description working record and keeps a copy that cancel puts back;
// it only looks keys up and never writes a register.
#include <QDialog>

#include "registers/courseforms.h"
#include "registers/records.h"
#include "ui/foundation/layer.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace bv::ui {

class TDotEditor;

class TRutbForm : public QDialog {
    Q_OBJECT
public:
    // ownRec: the record being changed, 0 when adding.
    TRutbForm(bool adding, int32_t ownRec, QWidget* parent);

    QLineEdit* edSokord;
    QLineEdit* edText;
    QComboBox* cbRuta;
    TDotEditor* dotEditor;
    QLabel* sheetPicture;
    QPushButton* clearButton;
    QPushButton* invertButton;
    QPushButton* leftButton;
    QPushButton* rightButton;
    QPushButton* upButton;
    QPushButton* downButton;
    QPushButton* importButton;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QStatusBar* StatusBar1;

    // Takes the picture of a picture file, through the threshold dialog;
    // false when the file is no picture or the dialog was cancelled.
    bool ImportPicture(const QString& path);
    void accept() override;
    void reject() override;

private:
    QPushButton* Tool(const char* name, const char* caption, const char* hint);
    void Edit(void (*change)(Rutb24Rec&));
    void ShowSheetPicture();
    void ImportClick();

    bool adding;
    int32_t ownRec_;
    Rutb24Rec tmpRutb;
    DescFormInput shown_;
};

}  // namespace bv::ui
