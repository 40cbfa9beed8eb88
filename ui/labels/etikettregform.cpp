#include "ui/labels/etikettregform.h"

#include "labels/etikettedit.h"
#include "ui/foundation/uitext.h"
#include "ui/labels/etikettdlg.h"

namespace bv::ui {

// The base is built before the model member; it only keeps a reference to
// it until FormCreate, which runs once both are there.
TEEtikettRegForm::TEEtikettRegForm(QWidget* parent)
    : TERegFormDlg(model_, QT_TRANSLATE_NOOP("Sv", "etikettegister"), parent) {
    setObjectName("EtikettRegForm");
    FormCreate();
}

bool TEEtikettRegForm::Run(bool add, int32_t rec) {
    TEtikettDlg dlg(add, rec, this);
    return dlg.exec() == QDialog::Accepted;
}

void TEEtikettRegForm::PrintClick() {
    TakeSelection();
    EtikettListPrinter printer(this);
    model_.Print(printer, EtikettPrintTitle);
    ShowStatus();
}

}  // namespace bv::ui
