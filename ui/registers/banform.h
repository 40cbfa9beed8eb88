#pragma once
// The edit dialog of one course: designation, length and the control codes
// in running order. It works on the course register's working record and
// keeps a copy of it that cancel puts back; it never writes a register.
#include <QDialog>

#include "registers/courseforms.h"
#include "registers/records.h"
#include "ui/foundation/layer.h"

class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace bv::ui {

class TUpDown;

class TBanForm : public QDialog {
    Q_OBJECT
public:
    // ownRec: the record being changed, 0 when adding.
    TBanForm(bool adding, int32_t ownRec, QWidget* parent);

    QLineEdit* edBana;
    QLineEdit* edBansize;
    TUpDown* udBansize;
    QTableWidget* banStringGrid;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QStatusBar* StatusBar1;

    void accept() override;
    void reject() override;

private:
    // Shows why OK was refused and puts the focus on the field concerned.
    void Refuse(const FormVerdict& v);
    bool adding;
    int32_t ownRec_;
    TrackRec tmpTrack;
    BanFormInput shown_;  // what the fields showed at opening
    QString shownSize_;   // the length field's text at opening
};

}  // namespace bv::ui
