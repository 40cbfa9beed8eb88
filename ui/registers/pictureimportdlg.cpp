/*
 * Turns a loaded picture into dots at a threshold the user sets with a slider, and previews the
 * outcome. A change of the slider value runs Apply, which rewrites result_ and redraws the
 * preview, so what the caller reads from Result after OK is what was last shown. The PictureDots
 * object is held by reference and must outlive the dialog.
 */
#include "ui/registers/pictureimportdlg.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "ui/foundation/uitext.h"
#include "ui/registers/descimage.h"

namespace bv::ui {

TPictureImportDlg::TPictureImportDlg(const PictureDots& dots, const QString& fileName,
                                     QWidget* parent)
    : QDialog(parent), dots_(dots) {
    setObjectName("PictureImportDlg");
    setWindowTitle(Sv::tr("bild från fil: ") + QFileInfo(fileName).fileName());
    setModal(true);
    // Gives the fields other than the picture a defined content.
    ClearRec(result_);
    const int scale = Program().FormScale;

    previewPicture = new QLabel(this);
    previewPicture->setObjectName("previewPicture");
    previewPicture->setFixedSize(Scaled(216, scale), Scaled(216, scale));
    previewPicture->setFrameShape(QFrame::Box);
    sliderThreshold = new QSlider(Qt::Horizontal, this);
    sliderThreshold->setObjectName("sliderThreshold");
    sliderThreshold->setRange(1, 255);
    sliderThreshold->setValue(DefaultDotThreshold);
    sliderThreshold->setToolTip(Sv::tr("hur mörk en del av bilden ska vara för att bli en punkt"));
    okButton = new QPushButton(Sv::tr("&OK"), this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    cancelButton = new QPushButton(Sv::tr("&Avbryt"), this);
    cancelButton->setObjectName("cancelButton");
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(sliderThreshold, &QSlider::valueChanged, this, &TPictureImportDlg::Apply);

    auto* label = new QLabel(Sv::tr("&Tröskel (ljus – mörk)"), this);
    // The buddy lets the label's shortcut letter move focus to the slider, which has no caption of
    // its own.
    label->setBuddy(sliderThreshold);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(previewPicture, 0, Qt::AlignHCenter);
    box->addWidget(label);
    box->addWidget(sliderThreshold);
    box->addLayout(buttons);
    sliderThreshold->setFocus();
    // The start value was set before valueChanged was connected, so the first preview has to be
    // asked for.
    Apply();
}

void TPictureImportDlg::Apply() {
    dots_.Apply(sliderThreshold->value(), result_);
    // Two pixels less than the label leave room for its one-pixel frame on both sides: a width of
    // 216 gives a picture of 214.
    previewPicture->setPixmap(BoxPixmap(result_, previewPicture->width() - 2));
}

}  // namespace bv::ui
