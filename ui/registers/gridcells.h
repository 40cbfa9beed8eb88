#pragma once
// String-grid cells of the edit dialogs: fixed cells are grey and cannot be
// edited, the others hold plain text.
#include <QString>

class QTableWidget;

void SetFixedCell(QTableWidget* grid, int row, int col, const QString& text);
void SetCell(QTableWidget* grid, int row, int col, const QString& text);
QString CellText(QTableWidget* grid, int row, int col);
// Ends an edit in progress so that its text is in the cell.
void CommitGridEdit(QTableWidget* grid);
