#pragma once
// A spin edit whose text is what the user typed: its arrows (and the Up and
// Down keys) step a whole number within a range, but text that is no such
// number is never put right behind the user's back. The owner reads the text
// when it needs the number and refuses what it cannot take.
#include <QAbstractSpinBox>

#include "ui/foundation/layer.h"

namespace bv::ui {

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    void setRange(int min, int max);
    int minimum() const { return Min; }
    int maximum() const { return Max; }
    void setSingleStep(int step) { Step = step; }
    int singleStep() const { return Step; }
    void setMaxLength(int n);
    // Shows v, brought into the range.
    void setValue(int v);
    // Puts text into the field as if typed.
    void setText(const QString& text);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int Min = 0, Max = 99, Step = 1;
};

}  // namespace bv::ui
