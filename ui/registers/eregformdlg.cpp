/*
 * Runs a modal list window on top of an ERegModel, with row i of ERegListBox standing for entry i
 * of model_.List. A command copies the row selection into the model, lets the model do the work
 * and then shows the status text the model left; editing and erasing also rebuild the rows. During
 * a rebuild the model is the source, so showing_ holds back the handler that would copy the
 * selection the other way. The constructor leaves the list empty, and FormCreate must run before
 * there is anything to act on.
 */
#include "ui/registers/eregformdlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/program/installedfolder.h"
#include "app/program/maincaption.h"
#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "foundation/beep.h"
#include "printing/reports/reglistprint.h"
#include "printing/settings/currentsettings.h"
#include "qtprint/qtcatalogue.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

// caption and hint are source strings that Sv::tr looks up here at run time, so callers wrap the
// literals in QT_TRANSLATE_NOOP to let the translation tools find them.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(Sv::tr(caption), parent);
    b->setObjectName(name);
    b->setToolTip(Sv::tr(hint));
    return b;
}

}  // namespace

// The model is kept by reference and caption as a bare pointer, so both must outlive the window.
TERegFormDlg::TERegFormDlg(ERegModel& model, const char* caption, QWidget* parent)
    : QDialog(parent), model_(model), caption_(caption) {
    setObjectName("ERegFormDlg");
    setWindowTitle(Sv::tr(caption));
    setModal(true);
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };
    resize(S(520), S(440));

    ERegListBox = new QListWidget(this);
    ERegListBox->setObjectName("ERegListBox");
    ERegListBox->setToolTip(Sv::tr("dubbelklicka för att ändra vald registerpost"));
    QFont mono("Courier New");
    // Where Courier New is not installed, the hint asks Qt for a typewriter face as its
    // substitute.
    mono.setStyleHint(QFont::TypeWriter);
    mono.setBold(true);
    mono.setPixelSize(S(14));
    ERegListBox->setFont(mono);
    ERegListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);

    newbtn = Button(this, "newbtn", QT_TRANSLATE_NOOP("Sv", "&Ny"),
                    QT_TRANSLATE_NOOP("Sv", "lägg in en ny registerpost"));
    changebtn = Button(this, "changebtn", QT_TRANSLATE_NOOP("Sv", "&Ändra"),
                       QT_TRANSLATE_NOOP("Sv", "ändra den valda  registerposten"));
    deletebtn = Button(this, "deletebtn", QT_TRANSLATE_NOOP("Sv", "&Radera"),
                       QT_TRANSLATE_NOOP("Sv", "radera den valda registerposten"));
    printbtn = Button(this, "printbtn", QT_TRANSLATE_NOOP("Sv", "S&kriv"),
                      QT_TRANSLATE_NOOP("Sv", "skriv ut valda etiketter"));
    closebtn = Button(this, "closebtn", QT_TRANSLATE_NOOP("Sv", "&Stäng"),
                      QT_TRANSLATE_NOOP("Sv", "stäng och återgå"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    auto* buttons = new QVBoxLayout;
    // Push buttons in a QDialog are auto-default, so the one with focus would take Return; with
    // that off, Return stays with the default button set below.
    for (QPushButton* b : {newbtn, changebtn, deletebtn, printbtn, closebtn}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // Return changes the chosen entry, as a double click does.
    changebtn->setDefault(true);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(ERegListBox, 1);
    row->addLayout(buttons);
    box_ = new QVBoxLayout(this);
    box_->addLayout(row, 1);
    box_->addWidget(StatusBar1);

    connect(newbtn, &QPushButton::clicked, this, [this] { EditEntry(true); });
    connect(changebtn, &QPushButton::clicked, this, [this] { EditEntry(false); });
    connect(ERegListBox, &QListWidget::itemDoubleClicked, this, [this] { EditEntry(false); });
    connect(deletebtn, &QPushButton::clicked, this, &TERegFormDlg::EraseEntry);
    connect(printbtn, &QPushButton::clicked, this, &TERegFormDlg::PrintClick);
    connect(closebtn, &QPushButton::clicked, this, &QDialog::accept);
    // Keeps the model in step when the selection changes by keyboard as well as by mouse.
    connect(ERegListBox, &QListWidget::itemSelectionChanged, this, [this] {
        if (showing_) return;
        TakeSelection();
    });
    // The handler above updates the model but leaves the status bar alone; a click on a row also
    // shows the new count.
    connect(ERegListBox, &QListWidget::itemClicked, this, &TERegFormDlg::ListClick);
}

// multi is set before Fill, so the model is filled with the flag already in place, and the rows
// are drawn from the result.
void TERegFormDlg::FormCreate() {
    model_.multi = true;
    model_.Fill();
    ShowList();
    ShowStatus();
}

// The window passes itself as the RegEditDialog through which the model can call back. refused
// stays false unless the model sets it; the early return then skips ShowStatus, so the refusal
// text is not overwritten.
void TERegFormDlg::EditEntry(bool add) {
    TakeSelection();
    bool refused = false;
    model_.EditEntry(add, *this, &refused);
    if (refused) {
        ShortBeep();
        StatusBar1->showMessage(ShownText(Cp(RegAddRefusedText)));
        return;
    }
    ShowList();
    ShowStatus();
}

// No result comes back from the model, so the rows are rebuilt whether or not anything was erased.
void TERegFormDlg::EraseEntry() {
    TakeSelection();
    model_.EraseEntry();
    ShowList();
    ShowStatus();
}

void TERegFormDlg::PrintClick() {
    TakeSelection();
    // The main window carries MainCaption() as its caption.
    const std::string mainCaption = MainCaption();
    // The heading starts from caption_ and not from windowTitle(), which is already in the
    // language of the windows. It is converted to 1252 before the printer and the list title take
    // it.
    const std::string caption = Utf8ToCp1252(
        PrintedCaption(caption_, InstalledFolderOf(ExecutableFolder(), CatalogueFolderName)));
    EngineListPrinter printer(PrintSettings().Report.PrinterSetup, caption, this);
    model_.Print(printer, RegListTitle(mainCaption, caption));
    ShowStatus();
}

void TERegFormDlg::ListClick() {
    TakeSelection();
    StatusBar1->showMessage(ShownText(RegListCountText(model_.List)));
}

// When TakeStatus returns false, the message already in the bar stays.
void TERegFormDlg::ShowStatus() {
    std::string text;
    if (model_.TakeStatus(text)) StatusBar1->showMessage(ShownText(text));
}

void TERegFormDlg::ShowList() {
    showing_ = true;
    ERegListBox->clear();
    const RegList& list = model_.List;
    for (int i = 0; i < list.Count(); ++i) {
        // Passing the list box as parent appends the item, so rows follow model order. It also has
        // to come before setSelected, which does nothing on an item that belongs to no list.
        auto* item = new QListWidgetItem(FromCp(list.At(i).Text), ERegListBox);
        item->setSelected(list.At(i).Selected);
        DecorateItem(item, i);
    }
    // Without NoUpdate, setCurrentRow would select the row too, so a current entry the user had
    // left unselected would become selected. An index outside the list leaves no current row.
    if (model_.Current() >= 0 && model_.Current() < list.Count())
        ERegListBox->setCurrentRow(model_.Current(), QItemSelectionModel::NoUpdate);
    showing_ = false;
}

// Index 0 is the top of the outer layout, so of two widgets added, the later one stands above the
// earlier. The window becomes the parent of w.
void TERegFormDlg::AddAboveList(QWidget* w) {
    box_->insertWidget(0, w);
}

void TERegFormDlg::DecorateItem(QListWidgetItem*, int) {}

// Stops at the shorter of the two lists: with 10 rows and 7 entries, only entries 0 to 6 are
// written.
void TERegFormDlg::TakeSelection() {
    for (int i = 0; i < ERegListBox->count() && i < model_.List.Count(); ++i)
        model_.List.Select(i, ERegListBox->item(i)->isSelected());
}

}  // namespace bv::ui
