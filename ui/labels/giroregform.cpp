#include "ui/labels/giroregform.h"

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "registers/coursedata.h"
#include "ui/foundation/uitext.h"
#include "ui/labels/girodlg.h"

namespace bv::ui {

// The base is built before the model member; it only keeps a reference to
// it until FormCreate, which runs once both are there.
TEGiroRegForm::TEGiroRegForm(Tgirotyp kind, QWidget* parent)
    : TERegFormDlg(model_, QT_TRANSLATE_NOOP("Sv", "giroregister"), parent), girokd(kind) {
    setObjectName("GiroRegForm");
    FormCreate();
}

bool TEGiroRegForm::Run(bool add, int32_t rec) {
    const int32_t own = add ? 0 : rec;
    if (girokd == plusgiro) return TplusgiroDlg(own, this).exec() == QDialog::Accepted;
    if (girokd == postgiro) return TpostgiroDlg(own, this).exec() == QDialog::Accepted;
    if (girokd == bankgiro) return TbankgiroDlg(own, this).exec() == QDialog::Accepted;
    return false;
}

void ShowGiroRegister(Tgirotyp kind, QWidget* parent) {
    if (OpenGiroRegister(CourseData().Place.DataDir, kind)) {
        TEGiroRegForm form(kind, parent);
        form.exec();
    } else {
        const std::string& why = GiroRegister().Failure;
        ShowMsg(MsgToStatus, Cp(GiroFilesFailedText) + (why.empty() ? "" : ": " + why));
    }
    CloseGiroRegister();
}

}  // namespace bv::ui
