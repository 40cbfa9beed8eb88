/*
 * Edits a control record through a code field and a two-row grid with headings in row 0 and box
 * texts in row 1. The constructor copies the working record CourseData().Kontr and remembers the
 * texts it shows; accept measures the fields against those texts and passes them to KontrFormOk,
 * while reject writes the copy back. A box text can be the search word of a symbol: PickSymbol
 * writes the word into the cell, and ShowSymbolHint looks it up in symbols_ to give the cell its
 * icon and tool tip.
 */
#include "ui/registers/kontrform.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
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
#include "ui/registers/descimage.h"
#include "ui/registers/gridcells.h"
#include "ui/registers/symbolpicker.h"

namespace bv::ui {

namespace {
// Column 0 holds the row label, so box k sits in grid column k but at index k - 1 of the R arrays:
// box A is column 1 and R[0].
constexpr int GridColumns = KontrBoxes + 1;
constexpr int GridRows = 2;
}  // namespace

// shown_ is computed from tmpKontr, and members are initialised in the order the class declares
// them, so tmpKontr must stay declared before shown_.
TKontrForm::TKontrForm(bool add, int32_t ownRec, QWidget* parent)
    : QDialog(parent),
      adding(add),
      ownRec_(ownRec),
      tmpKontr(CourseData().Kontr),
      shown_(KontrFormShow(tmpKontr)) {
    setObjectName("KontrForm");
    setWindowTitle(Sv::tr("kontroll"));
    setToolTip(Sv::tr("kontrollens definition"));
    setModal(true);
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };

    edKodNr = new QLineEdit(this);
    edKodNr->setObjectName("edKodNr");
    edKodNr->setToolTip(Sv::tr("kontrollkodens kodsiffra"));
    edKodNr->setMaxLength(KontrCodeLength);
    edKodNr->setFixedWidth(S(60));

    kontrStringGrid = new QTableWidget(GridRows, GridColumns, this);
    kontrStringGrid->setObjectName("kontrStringGrid");
    kontrStringGrid->setToolTip(
        Sv::tr("skriv in kontrollens rutbeskrvning i rutorna då rutan ska definieras"));
    kontrStringGrid->horizontalHeader()->hide();
    kontrStringGrid->verticalHeader()->hide();
    const QFontMetrics fm(kontrStringGrid->font());
    // A column is ten X wide in the grid's own font and a row one and a half text heights, rounded
    // down: a height of 17 gives 17 * 3 / 2 = 25 pixels.
    const int w = fm.horizontalAdvance(QString(10, QChar('X')));
    const int h = fm.height() * 3 / 2;
    for (int c = 0; c < GridColumns; ++c) kontrStringGrid->setColumnWidth(c, w);
    for (int r = 0; r < GridRows; ++r) kontrStringGrid->setRowHeight(r, h);
    kontrStringGrid->setFixedSize(w * GridColumns + 4, h * GridRows + 4);
    kontrStringGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kontrStringGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    edKodNr->setText(FromCp(shown_.KodNr));
    SetFixedCell(kontrStringGrid, 0, 0, Sv::tr("KodNr"));
    SetFixedCell(kontrStringGrid, 1, 0, "");
    for (int k = 1; k <= KontrBoxes; ++k) {
        SetFixedCell(kontrStringGrid, 0, k, QString(QChar('A' + k - 1)));
        SetCell(kontrStringGrid, 1, k, FromCp(shown_.R[size_t(k - 1)]));
    }

    // The first cell to type into is current, so that Tab lands there.
    kontrStringGrid->setCurrentCell(1, 1);
    // Read and setIconSize both come before the first ShowSymbolHint, which searches symbols_ and
    // takes the picture height from the icon size.
    symbols_.Read();
    kontrStringGrid->setIconSize(QSize(h * 2 / 3, h - 4));
    for (int k = 1; k <= KontrBoxes; ++k) ShowSymbolHint(k);
    // Connected after the cells are filled, so the filling does not set it off. The test lets box
    // cells through and leaves out the headings and the label column.
    connect(kontrStringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->row() == 1 && item->column() >= 1) ShowSymbolHint(item->column());
    });
    // The keys of a drop-down list open the picker, also while a cell is
    // being typed into.
    for (QKeySequence keys : {QKeySequence(Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_Down)}) {
        auto* sc = new QShortcut(keys, kontrStringGrid);
        // The cell editor is a child widget of the grid, so the shortcut's context has to take in
        // children to work while the editor has focus.
        sc->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sc, &QShortcut::activated, this, &TKontrForm::PickSymbol);
    }
    symbolButton = new QPushButton(Sv::tr("&Symbol... (F4)"), this);
    symbolButton->setObjectName("symbolButton");
    symbolButton->setToolTip(Sv::tr("välj den markerade rutans symbol bland bilderna"));
    symbolButton->setAutoDefault(false);
    symbolButton->setEnabled(!symbols_.Entries().empty());
    connect(symbolButton, &QPushButton::clicked, this, &TKontrForm::PickSymbol);
    MakeEditDialogParts(this, okButton, cancelButton, StatusBar1);

    auto* form = new QFormLayout;
    form->addRow(Sv::tr("Kontrollkod"), edKodNr);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(symbolButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(kontrStringGrid);
    box->addLayout(buttons);
    box->addWidget(StatusBar1);
}

// The commit comes first, because text in an open editor is not yet in the cell that CellText
// reads. The input goes nowhere but to KontrFormOk, with 0 as record number when adding. A refusal
// keeps the dialog open, shows the message and returns the user to the code field.
void TKontrForm::accept() {
    CommitGridEdit(kontrStringGrid);
    KontrFormInput in;
    in.KodNr = EditedText(edKodNr->text(), shown_.KodNr);
    for (int k = 1; k <= KontrBoxes; ++k)
        in.R[size_t(k - 1)] = EditedText(CellText(kontrStringGrid, 1, k), shown_.R[size_t(k - 1)]);
    const FormVerdict v = KontrFormOk(in, adding ? 0 : ownRec_);
    if (!v.Ok) {
        StatusBar1->showMessage(ShownText(v.Message));
        edKodNr->selectAll();
        edKodNr->setFocus();
        ShortBeep();
        return;
    }
    QDialog::accept();
}

bool TKontrForm::PickSymbol() {
    const int col = kontrStringGrid->currentColumn();
    if (kontrStringGrid->currentRow() != 1 || col < 1 || col > KontrBoxes) return false;
    // Disabling the button does not disable the shortcuts, so the empty list is tested here as
    // well.
    if (symbols_.Entries().empty()) return false;
    // A cell being typed into hands its text to the cell first.
    CommitGridEdit(kontrStringGrid);
    // The commit left no current cell, so the box is made current again from the column read
    // before it.
    kontrStringGrid->setCurrentCell(1, col);
    TSymbolPicker picker(symbols_, col, QString(), this);
    // Cancelling the picker leaves the cell with the text committed above, not with the text from
    // before typing began.
    if (picker.exec() != QDialog::Accepted || picker.Chosen().empty()) return false;
    SetCell(kontrStringGrid, 1, col, FromCp(picker.Chosen()));
    // SetCell puts in a new item without icon or tool tip, so the hint is built again.
    ShowSymbolHint(col);
    kontrStringGrid->setFocus();
    return true;
}

void TKontrForm::ShowSymbolHint(int col) {
    QTableWidgetItem* item = kontrStringGrid->item(1, col);
    if (!item) return;
    const Rutb24Rec* r = symbols_.Find(ToCp(item->text()));
    // setIcon and setToolTip make the grid emit itemChanged, whose handler calls this method;
    // blocking the signals keeps it from calling itself without end.
    const QSignalBlocker quiet(kontrStringGrid);
    if (!r) {
        item->setIcon(QIcon());
        item->setToolTip(QString());
        return;
    }
    item->setIcon(BoxPixmap(*r, kontrStringGrid->iconSize().height()));
    // The size is forced without keeping proportions, so the tool tip shows the picture as a
    // square.
    const QImage big = DotImage(*r).scaled(72, 72);
    QByteArray png;
    QBuffer buf(&png);
    big.save(&buf, "PNG");
    // The picture travels inside the tool tip as base64, so no file is needed. The three-argument
    // arg fills the markers in one pass, so a %1 inside a symbol's text is not taken for a marker.
    item->setToolTip(QString("<img src=\"data:image/png;base64,%1\"><br>%2 %3")
                         .arg(QString::fromLatin1(png.toBase64()), FromCp(r->Sokord.View()),
                              FromCp(r->Text.View()).toHtmlEscaped()));
}

// Esc and closing the window also end up here, so they restore the working record just as the
// cancel button does.
void TKontrForm::reject() {
    CourseData().Kontr = tmpKontr;
    QDialog::reject();
}

}  // namespace bv::ui
