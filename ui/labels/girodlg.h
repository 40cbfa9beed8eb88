#pragma once
// The edit dialogs of the three payment forms: the fields of one form over a
// picture of it, the copies and printing. Each works on the working giro
// record and keeps a copy of it that cancel puts back; it looks keys up but
// never writes the register. The three differ in caption, control names,
// which field is large, the amount's range and the reference field.
#include <QDialog>

#include "labels/giroedit.h"
#include "labels/girorec.h"
#include "ui/foundation/layer.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTextEdit;

namespace bv::ui {

class TSpinEdit;

class TGiroDlg : public QDialog {
    Q_OBJECT
public:
    // ownRec: the record being changed, 0 when adding.
    TGiroDlg(Tgirotyp kind, int32_t ownRec, QWidget* parent);

    Tgirotyp Kind() const { return kind_; }

    QTextEdit* gtxtEdit;
    QTextEdit* gadrtxtEdit;
    QLineEdit* TillGEdit;
    QLineEdit* MottagareEdit;
    QLineEdit* LnrEdit;
    QLineEdit* EgetKontoEdit;
    TSpinEdit* AttBetalaEdit;
    QLineEdit* ReferensEdit;  // the postgiro form's only
    QGroupBox* kopior;
    TSpinEdit* SpinEdit1;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* printButton;
    QStatusBar* StatusBar1;

    void accept() override;
    void reject() override;
    void PrintClick();

private:
    void Build();
    QWidget* FieldsPanel();
    // The fields as typed; false (the refusal shown, the field focused) when
    // the amount is not one the form holds.
    bool ReadFields(GiroFields& f);
    // The copies typed; 0 (refused as above) when they are no number of copies.
    int32_t ReadCopies();
    void ShowFields();
    void Refuse(const std::string& cp1252);
    Tgirotyp kind_;
    int32_t ownRec_;
    TGiroRec tmpGiro;
};

class TplusgiroDlg : public TGiroDlg {
    Q_OBJECT
public:
    TplusgiroDlg(int32_t ownRec, QWidget* parent) : TGiroDlg(plusgiro, ownRec, parent) {}
};

class TpostgiroDlg : public TGiroDlg {
    Q_OBJECT
public:
    TpostgiroDlg(int32_t ownRec, QWidget* parent) : TGiroDlg(postgiro, ownRec, parent) {}
};

class TbankgiroDlg : public TGiroDlg {
    Q_OBJECT
public:
    TbankgiroDlg(int32_t ownRec, QWidget* parent) : TGiroDlg(bankgiro, ownRec, parent) {}
};

}  // namespace bv::ui
