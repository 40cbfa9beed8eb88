/*
 * Edits the course held in CourseData().Track. The constructor copies that record, turns the copy
 * into texts with BanFormShow and remembers them as shown. On OK, accept reads the fields against
 * those texts and lets BanFormOk judge the result; a refusal leaves the dialog open at the field
 * concerned, while reject puts the copied record back.
 */
#include "ui/registers/banform.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "foundation/beep.h"
#include "registers/coursedata.h"
#include "registers/courseforms.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/foundation/updown.h"
#include "ui/registers/gridcells.h"

namespace bv::ui {

namespace {
constexpr int BansizeLength = 6;
constexpr int BansizeStep = 100;
}  // namespace

// CourseData().Track must hold the course before the dialog is made. shown_ is built from
// tmpTrack, so tmpTrack has to stay declared before it in the class.
TBanForm::TBanForm(bool add, int32_t ownRec, QWidget* parent)
    : QDialog(parent),
      adding(add),
      ownRec_(ownRec),
      tmpTrack(CourseData().Track),
      shown_(BanFormShow(tmpTrack)) {
    setObjectName("BanForm");
    setWindowTitle(Sv::tr("bana"));
    setModal(true);
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };
    resize(S(480), S(560));

    edBana = new QLineEdit(FromCp(shown_.Bana), this);
    edBana->setObjectName("edBana");
    edBana->setToolTip(Sv::tr("banans beteckning "));
    edBana->setMaxLength(BanaLength);
    edBansize = new QLineEdit(this);
    edBansize->setObjectName("edBansize");
    edBansize->setToolTip(Sv::tr("banan längd i meter"));
    edBansize->setMaxLength(BansizeLength);
    udBansize = new TUpDown(this);
    udBansize->setObjectName("udBansize");
    udBansize->setRange(0, BanSizeMax);
    udBansize->setIncrement(BansizeStep);
    udBansize->setAssociate(edBansize);
    // Anything but a length stays in the field, for OK to refuse.
    udBansize->setKeepsInvalidText(true);
    udBansize->setPosition(tmpTrack.BanSize[0]);
    // Taken after setPosition, so that it is the text the field really shows. In accept an equal
    // text means that the length was not edited.
    shownSize_ = edBansize->text();
    udBansize->setFixedSize(S(18), edBansize->sizeHint().height());
    edBansize->setFixedWidth(S(80));

    // Row 0 carries the headings, so the code in grid row r is Codes[r - 1]: row 1 shows Codes[0].
    banStringGrid = new QTableWidget(MaxCourseControls + 1, 2, this);
    banStringGrid->setObjectName("banStringGrid");
    banStringGrid->setToolTip(Sv::tr("banans information, kontrollnummer"));
    banStringGrid->horizontalHeader()->hide();
    banStringGrid->verticalHeader()->hide();
    banStringGrid->horizontalHeader()->setStretchLastSection(true);
    SetFixedCell(banStringGrid, 0, 0, Sv::tr("nr"));
    SetFixedCell(banStringGrid, 0, 1, Sv::tr("kod"));
    for (int r = 1; r <= MaxCourseControls; ++r) {
        SetFixedCell(banStringGrid, r, 0, FromCp(BanRowLabel(r)));
        SetCell(banStringGrid, r, 1, FromCp(shown_.Codes[size_t(r - 1)]));
    }

    // The first cell to type into is current, so that Tab lands there.
    banStringGrid->setCurrentCell(1, 1);
    // Has to come before the layouts, which add these two buttons and the status bar.
    MakeEditDialogParts(this, okButton, cancelButton, StatusBar1);

    auto* size = new QHBoxLayout;
    size->addWidget(edBansize);
    size->addWidget(udBansize);
    size->setSpacing(0);
    size->addStretch();
    auto* form = new QFormLayout;
    form->addRow(Sv::tr("bana beteckning"), edBana);
    form->addRow(Sv::tr("banlängd (m)"), size);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(banStringGrid, 1);
    box->addLayout(buttons);
    box->addWidget(StatusBar1);
}

void TBanForm::accept() {
    // A code still being typed is in the cell's editor and not yet in the item, so it must be
    // committed before the cells are read.
    CommitGridEdit(banStringGrid);
    BanFormInput in;
    in.Bana = EditedText(edBana->text(), shown_.Bana);
    // The field may show a stored length the up-down could not hold.
    in.BanSize = edBansize->text() == shownSize_ ? shown_.BanSize : ToCp(edBansize->text());
    for (int r = 1; r <= MaxCourseControls; ++r)
        in.Codes[size_t(r - 1)] =
            EditedText(CellText(banStringGrid, r, 1), shown_.Codes[size_t(r - 1)]);
    // When adding, 0 is passed whatever ownRec_ holds.
    const FormVerdict v = BanFormOk(in, adding ? 0 : ownRec_);
    if (!v.Ok) {
        Refuse(v);
        return;
    }
    QDialog::accept();
}

// Size leads to the length field, Row to a code cell, and any other value to the designation.
// v.Row is used as a grid row, so it counts from 1, as row 0 is the heading. The text of a refused
// field is selected so that typing replaces it.
void TBanForm::Refuse(const FormVerdict& v) {
    StatusBar1->showMessage(ShownText(v.Message));
    QLineEdit* field = v.Field == FormField::Size ? edBansize : edBana;
    if (v.Field == FormField::Row) {
        banStringGrid->setCurrentCell(v.Row, 1);
        banStringGrid->setFocus();
    } else {
        field->selectAll();
        field->setFocus();
    }
    ShortBeep();
}

// Escape and the window's close button end here too, so they also put the record back.
void TBanForm::reject() {
    CourseData().Track = tmpTrack;
    QDialog::reject();
}

}  // namespace bv::ui
