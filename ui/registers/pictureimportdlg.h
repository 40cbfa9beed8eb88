#pragma once
// Taking a description picture from a picture file: the file fitted into
// the 48 x 72 dots, with a threshold to move and the dots it gives shown
// before they replace the picture.
#include <QDialog>

#include "printing/sheets/descpictureimport.h"
#include "registers/records.h"
#include "ui/foundation/layer.h"

class QLabel;
class QPushButton;
class QSlider;

namespace bv::ui {

class TPictureImportDlg : public QDialog {
    Q_OBJECT
public:
    // dots: a picture file already read.
    TPictureImportDlg(const PictureDots& dots, const QString& fileName, QWidget* parent);
    // The picture at the threshold chosen (only Bild is meaningful).
    const Rutb24Rec& Result() const { return result_; }

    QSlider* sliderThreshold;
    QLabel* previewPicture;
    QPushButton* okButton;
    QPushButton* cancelButton;

private:
    void Apply();
    const PictureDots& dots_;
    Rutb24Rec result_;
};

}  // namespace bv::ui
