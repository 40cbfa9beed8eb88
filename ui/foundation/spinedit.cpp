#include "ui/foundation/spinedit.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "foundation/beep.h"
#include "foundation/fieldnumber.h"
#include "ui/foundation/qttext.h"

namespace bv::ui {

namespace {

// The number the text holds, whatever the range; none when it holds none.
bool Readable(const QString& text, int& n) {
    const FieldNumber v = ReadFieldNumber(ToCp(text), std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max());
    n = v.Value;
    return v.Fault == FieldNumberFault::None;
}

}  // namespace

// The base spin box keeps no value of its own: it neither validates nor
// corrects the text, so what was typed stays until a step or setValue.
TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setValue(Min);
}

void TSpinEdit::setRange(int min, int max) {
    Min = min;
    Max = std::max(min, max);
}

void TSpinEdit::setMaxLength(int n) {
    lineEdit()->setMaxLength(n);
}

void TSpinEdit::setValue(int v) {
    setText(QString::number(std::clamp(v, Min, Max)));
}

void TSpinEdit::setText(const QString& text) {
    lineEdit()->setText(text);
}

void TSpinEdit::stepBy(int steps) {
    int n = 0;
    if (!Readable(text(), n)) {
        // A step from text that is no number would throw that text away.
        ShortBeep();
        return;
    }
    const long long stepped = (long long)std::clamp(n, Min, Max) + (long long)steps * Step;
    setValue(int(std::clamp<long long>(stepped, Min, Max)));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    int n = 0;
    if (!Readable(text(), n)) return StepUpEnabled | StepDownEnabled;
    StepEnabled e = StepNone;
    if (n < Max) e |= StepUpEnabled;
    if (n > Min) e |= StepDownEnabled;
    return e;
}

}  // namespace bv::ui
