#pragma once
// The symbol picker of a box of a control: the register's pictures in a grid,
// those of the box's column first, narrowed down as the user types a part of
// a search word or text; Return or a double click takes the one chosen.
#include <QDialog>
#include <string>
#include <vector>

#include "registers/symbolchoice.h"
#include "ui/foundation/layer.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace bv::ui {

class TSymbolPicker : public QDialog {
    Q_OBJECT
public:
    // column: 1..8 for the boxes A..H; typed: what the filter starts with.
    TSymbolPicker(const SymbolChoice& symbols, int column, const QString& typed, QWidget* parent);
    // The search word chosen (1252); empty before OK.
    std::string Chosen() const { return chosen_; }
    // The search words offered now, in grid order (1252).
    std::vector<std::string> OfferedWords() const;

    QLineEdit* edFilter;
    QListWidget* symbolGrid;
    QPushButton* okButton;
    QPushButton* cancelButton;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    const SymbolChoice& symbols_;
    int column_;
    std::string chosen_;
};

}  // namespace bv::ui
