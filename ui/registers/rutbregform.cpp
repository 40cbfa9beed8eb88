#include "ui/registers/rutbregform.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "registers/coursedata.h"
#include "registers/symbolchoice.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/registers/descimage.h"
#include "ui/registers/rutbform.h"

namespace bv::ui {

// The base is built before the model member; it only keeps a reference to
// it until FormCreate, which runs once both are there.
TRutbRegForm::TRutbRegForm(QWidget* parent)
    : TERegFormDlg(model_, QT_TRANSLATE_NOOP("Sv", "rutbeskrivningar"), parent) {
    setObjectName("RutbRegForm");
    const int scale = Program().FormScale;
    resize(Scaled(640, scale), Scaled(520, scale));
    edSearch = new QLineEdit(this);
    edSearch->setObjectName("edSearch");
    edSearch->setPlaceholderText(Sv::tr("sök bland sökord och texter"));
    edSearch->setToolTip(
        Sv::tr("visar de rutbeskrivningar vars sökord eller text innehåller det du skriver"));
    edSearch->setClearButtonEnabled(true);
    AddAboveList(edSearch);
    connect(edSearch, &QLineEdit::textChanged, this, &TRutbRegForm::Filter);
    const int icon = Scaled(40, scale);
    ERegListBox->setIconSize(QSize(icon, icon));
    // The older register is listed only: its pictures are not drawn here.
    for (QPushButton* b : {newbtn, changebtn, deletebtn}) b->setEnabled(RutbRegModel::Editable());
    FormCreate();
    Filter();
}

bool TRutbRegForm::Run(bool add, int32_t rec) {
    TRutbForm dlg(add, rec, this);
    const bool ok = dlg.exec() == QDialog::Accepted;
    // A new record may take the number of one deleted: read them all again.
    if (ok) shown_.clear();
    return ok;
}

void TRutbRegForm::DecorateItem(QListWidgetItem* item, int ix) {
    if (!RutbRegModel::Editable()) return;
    const int32_t rec = model_.List.At(ix).Rec;
    auto it = shown_.find(rec);
    if (it == shown_.end()) {
        // Read once; the working record is kept for the command under way.
        const Rutb24Rec kept = CourseData().Rutb24;
        int32_t rc = rec;
        bool exst = false, end = false;
        registers::FixtSelect(Register::Desc, RcRtn, "", rc, exst, end);
        if (exst) it = shown_.emplace(rec, CourseData().Rutb24).first;
        CourseData().Rutb24 = kept;
        if (!exst) return;
    }
    item->setIcon(BoxPixmap(it->second, ERegListBox->iconSize().height()));
    if (!edSearch->text().isEmpty())
        item->setHidden(!SymbolMatches(it->second, ToCp(edSearch->text())));
}

void TRutbRegForm::Filter() {
    const std::string typed = ToCp(edSearch->text());
    for (int i = 0; i < ERegListBox->count() && i < model_.List.Count(); ++i) {
        auto it = shown_.find(model_.List.At(i).Rec);
        QListWidgetItem* item = ERegListBox->item(i);
        const bool hide = it != shown_.end()
                              ? !SymbolMatches(it->second, typed)
                              : !item->text().contains(edSearch->text(), Qt::CaseInsensitive);
        item->setHidden(hide);
        if (hide) item->setSelected(false);
    }
}

}  // namespace bv::ui
