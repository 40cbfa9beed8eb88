#pragma once
// The register window of one form kind's giro register: each form listed by
// its account number and recipient, edited in the dialog of the kind. The
// print button prints the list (the framework's list print).
#include "labels/giroregister.h"
#include "ui/foundation/layer.h"
#include "ui/registers/eregformdlg.h"

namespace bv::ui {

class TEGiroRegForm : public TERegFormDlg {
    Q_OBJECT
public:
    TEGiroRegForm(Tgirotyp kind, QWidget* parent);

    Tgirotyp girokd;

private:
    bool Run(bool add, int32_t rec) override;
    GiroRegModel model_;
};

// The menu command of a form kind: its register's window when the register
// opens, else "fel med girofilerna" in the status message; the register is
// closed again either way.
void ShowGiroRegister(Tgirotyp kind, QWidget* parent);

}  // namespace bv::ui
