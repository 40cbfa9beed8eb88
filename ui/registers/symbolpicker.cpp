/*
 * Shows a modal dialog where a symbol is picked from a grid that a text filter narrows. Each
 * change of the filter text rebuilds the grid through Fill, which asks the SymbolChoice for
 * matching entries and stores each search word in its item. OK and activating an item both end in
 * accept, which copies the current item's word to chosen_ before closing. The dialog keeps only a
 * reference to the SymbolChoice, so the caller must keep that object alive as long as the dialog.
 */
#include "ui/registers/symbolpicker.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/registers/descimage.h"

namespace bv::ui {

namespace {
constexpr int WordRole = Qt::UserRole;
}  // namespace

TSymbolPicker::TSymbolPicker(const SymbolChoice& symbols, int column, const QString& typed,
                             QWidget* parent)
    : QDialog(parent), symbols_(symbols), column_(column) {
    setObjectName("SymbolPicker");
    // Column counts from 1, hence the minus one: column 3 gives 'A' + 3 - 1 = 'C'.
    setWindowTitle(Sv::tr("välj symbol för ruta ") + QChar('A' + column - 1));
    setModal(true);
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };
    resize(S(560), S(440));

    edFilter = new QLineEdit(typed, this);
    edFilter->setObjectName("edFilter");
    edFilter->setPlaceholderText(Sv::tr("skriv en del av ett sökord eller en text"));
    edFilter->setToolTip(
        Sv::tr("visar symbolerna vars sökord eller text innehåller det du skriver"));
    edFilter->installEventFilter(this);
    symbolGrid = new QListWidget(this);
    symbolGrid->setObjectName("symbolGrid");
    symbolGrid->setViewMode(QListView::IconMode);
    symbolGrid->setIconSize(QSize(S(48), S(48)));
    symbolGrid->setGridSize(QSize(S(96), S(84)));
    symbolGrid->setResizeMode(QListView::Adjust);
    symbolGrid->setMovement(QListView::Static);
    symbolGrid->setWordWrap(true);
    symbolGrid->setToolTip(Sv::tr("dubbelklicka eller tryck Retur för att välja"));
    okButton = new QPushButton(Sv::tr("&OK"), this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    cancelButton = new QPushButton(Sv::tr("&Avbryt"), this);
    cancelButton->setObjectName("cancelButton");
    connect(okButton, &QPushButton::clicked, this, &TSymbolPicker::accept);
    connect(cancelButton, &QPushButton::clicked, this, &TSymbolPicker::reject);
    connect(symbolGrid, &QListWidget::itemActivated, this, &TSymbolPicker::accept);
    connect(edFilter, &QLineEdit::textChanged, this, &TSymbolPicker::Fill);

    auto* label = new QLabel(Sv::tr("&Sök"), this);
    label->setBuddy(edFilter);
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(edFilter, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(symbolGrid, 1);
    box->addLayout(buttons);
    // The filter got its starting text before textChanged was connected, so the first filling must
    // be called by hand.
    Fill();
    edFilter->setFocus();
}

// Rows follow the order Offered returns; its values are indexes into Entries, not row numbers.
void TSymbolPicker::Fill() {
    symbolGrid->clear();
    const int side = symbolGrid->iconSize().height();
    for (int i : symbols_.Offered(column_, ToCp(edFilter->text()))) {
        const Rutb24Rec& r = symbols_.Entries()[size_t(i)];
        // Passing symbolGrid as parent appends the item and gives the list ownership, so the clear
        // above deletes it at the next filling.
        auto* item = new QListWidgetItem(BoxPixmap(r, side), FromCp(r.Sokord.View()), symbolGrid);
        item->setData(WordRole, FromCp(r.Sokord.View()));
        item->setToolTip(FromCp(r.Sokord.View()) + " " + FromCp(r.Text.View()));
    }
    // With the first match current, Return can take it at once; an empty grid has no current item.
    if (symbolGrid->count() > 0) symbolGrid->setCurrentRow(0);
}

// Read back from the items, so the result follows what the grid holds at the moment.
std::vector<std::string> TSymbolPicker::OfferedWords() const {
    std::vector<std::string> words;
    for (int i = 0; i < symbolGrid->count(); ++i)
        words.push_back(ToCp(symbolGrid->item(i)->data(WordRole).toString()));
    return words;
}

void TSymbolPicker::accept() {
    QListWidgetItem* item = symbolGrid->currentItem();
    // When nothing matches the filter, OK leaves the dialog open and chosen_ as it was.
    if (!item) return;
    chosen_ = ToCp(item->data(WordRole).toString());
    QDialog::accept();
}

// The arrow and page keys move in the grid while the filter keeps the focus,
// so that one can type and choose without leaving the keyboard's home row.
bool TSymbolPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edFilter && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The grid handles the key before sendEvent returns; true then keeps it from the
                // line edit. Left and Right are not forwarded, so they still move the text cursor.
                QApplication::sendEvent(symbolGrid, event);
                return true;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace bv::ui
