#include "ui/registers/courseregforms.h"

#include "ui/foundation/uitext.h"
#include "ui/registers/banform.h"
#include "ui/registers/kontrform.h"

namespace bv::ui {

// The base is built before the model member; it only keeps a reference to
// it until FormCreate, which runs once both are there.
TKontrRegForm::TKontrRegForm(QWidget* parent)
    : TERegFormDlg(model_, QT_TRANSLATE_NOOP("Sv", "kontroller"), parent) {
    setObjectName("KontrRegForm");
    FormCreate();
}

bool TKontrRegForm::Run(bool add, int32_t rec) {
    TKontrForm dlg(add, rec, this);
    return dlg.exec() == QDialog::Accepted;
}

TBanRegForm::TBanRegForm(QWidget* parent)
    : TERegFormDlg(model_, QT_TRANSLATE_NOOP("Sv", "banor"), parent) {
    setObjectName("BanRegForm");
    FormCreate();
}

bool TBanRegForm::Run(bool add, int32_t rec) {
    TBanForm dlg(add, rec, this);
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace bv::ui
