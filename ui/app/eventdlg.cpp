/*
 * Shows a two-field modal form, filled from the event file in the current data directory and
 * written back on OK. EventCommand calls Load before exec, so an unreadable file ends the command
 * before the window appears and accept never gets to store over it. Load turns the program's code
 * page into Qt text and accept turns it back.
 */
#include "ui/app/eventdlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "registers/coursedata.h"
#include "registers/eventfile.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

TEventDlg::TEventDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("EventDlg");
    setWindowTitle(Sv::tr("tävling"));
    edNamn = new QLineEdit(this);
    edNamn->setObjectName("edNamn");
    edNamn->setMaxLength(int(EventNameMax));
    edNamn->setToolTip(Sv::tr("tävlingens namn, i rapporternas huvud"));
    edDatum = new QLineEdit(this);
    edDatum->setObjectName("edDatum");
    // Ten characters is exactly the length of åååå-mm-dd, for example 2024-05-17.
    edDatum->setMaxLength(10);
    edDatum->setPlaceholderText(Sv::tr("åååå-mm-dd"));
    edDatum->setToolTip(Sv::tr("tävlingens första dag, åååå-mm-dd"));
    OKBtn = new QPushButton(Sv::tr("&OK"), this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(Sv::tr("&Avbryt"), this);
    CancelBtn->setObjectName("CancelBtn");
    // OK goes through the check and the storing in accept; Cancel goes straight to QDialog::reject
    // and stores nothing.
    connect(OKBtn, &QPushButton::clicked, this, &TEventDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(Sv::tr("&namn:"), edNamn);
    form->addRow(Sv::tr("&datum:"), edDatum);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    form->addRow(buttons);
    edNamn->setMinimumWidth(fontMetrics().averageCharWidth() * int(EventNameMax));
}

bool TEventDlg::Load() {
    EventInfo event;
    std::string problem;
    // Only Unreadable stops the loading; with any other state the fields show what event then
    // holds.
    if (ReadEventFile(CourseData().Place.DataDir, event, problem) == EventFileState::Unreadable) {
        ShowMsg(MsgNotice, problem);
        return false;
    }
    edNamn->setText(FromCp(event.Name));
    edDatum->setText(FromCp(event.Date));
    return true;
}

void TEventDlg::accept() {
    // The date is trimmed before the check, so a field of blanks counts as empty, skips the check
    // and is stored as no date.
    EventInfo event{CleanEventName(ToCp(edNamn->text())), ToCp(edDatum->text().trimmed())};
    if (!event.Date.empty() && !ValidEventDate(event.Date)) {
        ShowMsg(MsgNotice, ToCp(Sv::tr("Datumet \"%1\" är inget datum åååå-mm-dd (1970 till 2209)")
                                    .arg(FromCp(event.Date))));
        edDatum->setFocus();
        return;
    }
    std::string problem;
    if (!StoreDataSetEvent(event, problem)) {
        ShowMsg(MsgNotice, problem);
        return;
    }
    // Reached only after the store succeeded; the early returns above leave the window open.
    QDialog::accept();
}

void EventCommand(QWidget* owner) {
    TEventDlg dlg(owner);
    if (dlg.Load()) dlg.exec();
}

}  // namespace bv::ui
