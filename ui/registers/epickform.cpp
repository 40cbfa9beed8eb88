/*
 * Lets the user pick one or several lines of a list and reports the choice by position.
 * QtPickWindow::Run fills a TEPickForm, tags each item with its index in the caller's list, runs
 * the dialog and turns the selection back into flags through those tags. PickFormState keeps the
 * state of the all-button, and SetStatus keeps the count in the status line in step with the
 * selection.
 */
#include "ui/registers/epickform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {
// The item's place in the caller's list, kept when the list sorts itself.
constexpr int PlaceRole = Qt::UserRole + 1;
}  // namespace

TEPickForm::TEPickForm(QWidget* parent, const QString& name, bool multi, bool sorted)
    : QDialog(parent) {
    setObjectName("EPickForm");
    setWindowTitle(name.isEmpty() ? Sv::tr("välj") : name);
    setModal(true);
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };
    resize(S(320), S(420));
    state_.multi = multi;

    EPickListBox = new QListWidget(this);
    EPickListBox->setObjectName("EPickListBox");
    EPickListBox->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);
    EPickListBox->setSortingEnabled(sorted);
    okBtn = new QPushButton(Sv::tr("&OK"), this);
    okBtn->setObjectName("okBtn");
    okBtn->setDefault(true);
    allbtn = new QPushButton(Sv::tr("&Alla"), this);
    allbtn->setObjectName("allbtn");
    allbtn->setToolTip(Sv::tr("väljer alla respektive ingen"));
    allbtn->setEnabled(multi);
    // In a dialog a focused auto-default button takes over Enter; switched off here and for
    // cancel, Enter stays with OK.
    allbtn->setAutoDefault(false);
    cancelBtn = new QPushButton(Sv::tr("Av&bryt"), this);
    cancelBtn->setObjectName("cancelBtn");
    cancelBtn->setToolTip(Sv::tr("avbryt utan att fortsätta"));
    cancelBtn->setAutoDefault(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(allbtn, &QPushButton::clicked, this, &TEPickForm::AllClick);
    connect(EPickListBox, &QListWidget::itemSelectionChanged, this, &TEPickForm::SetStatus);
    // With a single choice a double click picks the line and closes the window; with several it
    // just refreshes the count.
    connect(EPickListBox, &QListWidget::itemDoubleClicked, this, [this] {
        SetStatus();
        if (!state_.multi) accept();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okBtn);
    buttons->addWidget(allbtn);
    buttons->addWidget(cancelBtn);
    auto* box = new QVBoxLayout(this);
    box->addWidget(EPickListBox, 1);
    box->addLayout(buttons);
    box->addWidget(StatusBar1);
    SetStatus();
}

void TEPickForm::AllClick() {
    bool all = false;
    // PressAll tells whether the selection is to change at all and, through all, which way. The
    // caption is fetched after it, since it belongs to the state after the press.
    if (state_.PressAll(EPickListBox->count(), all)) {
        if (all)
            EPickListBox->selectAll();
        else
            EPickListBox->clearSelection();
    }
    allbtn->setText(ShownText(state_.AllCaption()));
    SetStatus();
}

void TEPickForm::SetStatus() {
    StatusBar1->showMessage(ShownText(
        PickStatusText(int(EPickListBox->selectedItems().size()), EPickListBox->count())));
}

bool QtPickWindow::Run(std::string_view caption, bool multi, bool sort,
                       const std::vector<std::string>& lines, std::vector<bool>& selected) {
    TEPickForm form(QApplication::activeWindow(), ShownText(caption), multi, sort);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Giving the list as parent inserts the item at once, which setSelected needs, as the
        // selection belongs to the list.
        auto* item = new QListWidgetItem(FromCp(lines[i]), form.EPickListBox);
        item->setData(PlaceRole, int(i));
        // A selected vector shorter than lines leaves the remaining lines unmarked.
        item->setSelected(i < selected.size() && selected[i]);
    }
    form.SetStatus();
    const bool ok = form.exec() == QDialog::Accepted;
    // The flags are rewritten after a cancel too, so the caller has to go by the return value.
    selected.assign(lines.size(), false);
    for (int r = 0; r < form.EPickListBox->count(); ++r) {
        QListWidgetItem* item = form.EPickListBox->item(r);
        // The row may differ from the caller's order: with the lines b, a sorted, row 0 is a with
        // the tag 1, and marking it sets selected[1].
        selected[size_t(item->data(PlaceRole).toInt())] = item->isSelected();
    }
    return ok;
}

std::unique_ptr<PickWindowScope> InstallQtPickWindow() {
    // Static because the scope is given its address and may live as long as the program.
    static QtPickWindow window;
    return std::make_unique<PickWindowScope>(&window);
}

}  // namespace bv::ui
