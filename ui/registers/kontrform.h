#pragma once
// The edit dialog of one control: its code and the texts of boxes A to H.
// It works on the control register's working record and keeps a copy of it
// that cancel puts back; it only looks keys up and never writes a register.
#include <QDialog>

#include "registers/courseforms.h"
#include "registers/records.h"
#include "registers/symbolchoice.h"
#include "ui/foundation/layer.h"

class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace bv::ui {

class TKontrForm : public QDialog {
    Q_OBJECT
public:
    // ownRec: the record being changed, 0 when adding.
    TKontrForm(bool adding, int32_t ownRec, QWidget* parent);

    QLineEdit* edKodNr;
    QTableWidget* kontrStringGrid;
    QPushButton* symbolButton;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QStatusBar* StatusBar1;

    void accept() override;
    void reject() override;
    // Opens the symbol picker for the current box cell (F4, Alt+Down or the
    // symbol button); false when no box cell is current or none was chosen.
    bool PickSymbol();

private:
    // A box cell shows the picture and text of the symbol its text names.
    void ShowSymbolHint(int col);
    bool adding;
    int32_t ownRec_;
    KontrRec tmpKontr;
    KontrFormInput shown_;  // what the fields showed at opening
    SymbolChoice symbols_;
};

}  // namespace bv::ui
