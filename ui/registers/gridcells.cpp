/*
 * Fills and reads string-grid cells and builds the button and status parts of edit dialogs. A
 * dialog fills its grid with SetFixedCell and SetCell; when it closes with OK it must call
 * CommitGridEdit before CellText, then compare each text with the one first shown through
 * EditedText.
 */
#include "ui/registers/gridcells.h"

#include <QDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

void SetFixedCell(QTableWidget* grid, int row, int col, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // setFlags replaces the default flags, so leaving out the editable and selectable ones is what
    // locks the cell.
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(grid->palette().button());
    grid->setItem(row, col, item);
}

void SetCell(QTableWidget* grid, int row, int col, const QString& text) {
    grid->setItem(row, col, new QTableWidgetItem(text));
}

QString CellText(QTableWidget* grid, int row, int col) {
    QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

void CommitGridEdit(QTableWidget* grid) {
    // Moving the current cell commits and closes an open editor.
    grid->setCurrentIndex(QModelIndex());
}

// Comparing after conversion means that a byte which would not survive the trip to QString and
// back is kept when the field is untouched.
std::string EditedText(const QString& now, const std::string& shown) {
    return now == FromCp(shown) ? shown : ToCp(now);
}

void MakeEditDialogParts(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel,
                         QStatusBar*& status) {
    ok = new QPushButton(Sv::tr("&OK"), dialog);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    cancel = new QPushButton(Sv::tr("&Avbryt"), dialog);
    cancel->setObjectName("cancelButton");
    status = new QStatusBar(dialog);
    status->setObjectName("StatusBar1");
    status->setSizeGripEnabled(false);
    // accept and reject are virtual: the dialog's own checks run.
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

}  // namespace bv::ui
