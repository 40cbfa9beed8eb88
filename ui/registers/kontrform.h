#pragma once
// The edit dialog of one control: its code and the texts of boxes A to H.
// It works on the control register's working record and keeps a copy of it
// that cancel puts back; it only looks keys up and never writes a register.
#include <QDialog>

#include "registers/courseforms.h"
#include "registers/records.h"

class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;

class TKontrForm : public QDialog {
    Q_OBJECT
public:
    // ownRec: the record being changed, 0 when adding.
    TKontrForm(bool adding, int32_t ownRec, QWidget* parent);

    QLineEdit* edKodNr;
    QTableWidget* kontrStringGrid;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QStatusBar* StatusBar1;

    void accept() override;
    void reject() override;

private:
    bool adding;
    int32_t ownRec_;
    KontrRec tmpKontr;
    KontrFormInput shown_;  // what the fields showed at opening
};
