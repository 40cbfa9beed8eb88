#pragma once
// The edit dialog of one label: its text, the picture of a picture label,
// the copies and printing. It works on the working label record and keeps a
// copy of it that cancel puts back; it looks keys up but never writes the
// register.
#include <QDialog>
#include <QLabel>
#include <functional>

#include "labels/etikettrec.h"
#include "ui/foundation/layer.h"

class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace bv::ui {

class TSpinEdit;

// The picture area: a click asks for a picture file.
class TPictureArea : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class TEtikettDlg : public QDialog {
    Q_OBJECT
public:
    // ownRec: the record being changed, 0 when adding.
    TEtikettDlg(bool adding, int32_t ownRec, QWidget* parent);

    QPlainTextEdit* etikettMemo;
    TPictureArea* Image1;
    TSpinEdit* Edit1;  // the copies, with its up/down arrows
    QPushButton* printbtn;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QStatusBar* StatusBar1;

    // Asks for a picture file, proposing current (both file-system names);
    // empty when none was chosen. The toolkit's open-picture dialog unless a
    // test puts another in its place.
    std::function<QString(const QString& current)> ChoosePictureFile;

    void accept() override;
    void reject() override;
    void PictureClick();
    void PrintClick();

private:
    void TakeText();
    void ShowText();
    void ShowPicture();
    void LimitText();
    int32_t ownRec_;
    TEtikettRec tmpEtikett;
};

}  // namespace bv::ui
