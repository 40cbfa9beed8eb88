#pragma once
// Fields of the edit dialogs: string-grid cells (fixed cells are grey and
// cannot be edited, the others hold plain text) and the text a field hands
// back.
#include <QString>
#include <string>

#include "ui/foundation/layer.h"

class QDialog;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace bv::ui {

void SetFixedCell(QTableWidget* grid, int row, int col, const QString& text);
void SetCell(QTableWidget* grid, int row, int col, const QString& text);
// The cell's text as it stands, blanks included (they are part of a code).
QString CellText(QTableWidget* grid, int row, int col);
// Ends an edit in progress so that its text is in the cell.
void CommitGridEdit(QTableWidget* grid);
// The 1252 text of a field that showed shown: shown itself, byte for byte,
// while the field still reads as it was shown; else what it reads now.
std::string EditedText(const QString& now, const std::string& shown);

// The OK button (the default), the cancel button and the status bar of an
// edit dialog, made for dialog and connected to its accept and reject.
void MakeEditDialogParts(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel,
                         QStatusBar*& status);

}  // namespace bv::ui
