/*
 * Keeps a whole number, two arrow buttons and a bound line edit in step. Button clicks, arrow keys
 * and finished typing all end in setPosition, which clamps the value, rewrites the edit and
 * reports a change.
 */
#include "ui/foundation/updown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

namespace bv::ui {

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    Up = new QToolButton(this);
    Up->setArrowType(Qt::UpArrow);
    Up->setAutoRepeat(true);
    Down = new QToolButton(this);
    Down->setArrowType(Qt::DownArrow);
    Down->setAutoRepeat(true);
    Up->setFocusPolicy(Qt::NoFocus);
    Down->setFocusPolicy(Qt::NoFocus);
    connect(Up, &QToolButton::clicked, this, &TUpDown::stepUp);
    connect(Down, &QToolButton::clicked, this, &TUpDown::stepDown);
}

void TUpDown::setRange(int min, int max) {
    // A reversed range collapses to its minimum, so (5, 3) becomes 5 to 5; std::clamp needs Min <=
    // Max.
    Min = min;
    Max = std::max(min, max);
    setPosition(Position);
}

void TUpDown::setPosition(int v) {
    v = std::clamp(v, Min, Max);
    bool changed = v != Position;
    Position = v;
    // Compares text, not value, so "007" at position 7 is still rewritten as "7".
    if (Associate && Associate->text() != QString::number(v))
        Associate->setText(QString::number(v));
    // Sent last, when Position and the edit already agree, and not when clamping leaves the value
    // as it was.
    if (changed) emit positionChanged(v);
}

void TUpDown::setAssociate(QLineEdit* edit) {
    Associate = edit;
    associateObject_ = edit;
    if (!edit) return;
    edit->setText(QString::number(Position));
    connect(edit, &QLineEdit::editingFinished, this, &TUpDown::takeEditText);
    edit->installEventFilter(this);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* e) {
    // Compared as plain objects: a filtered object may be a line edit half
    // destroyed, which must not be cast back to one.
    if (e->type() == QEvent::KeyPress && Associate && watched == associateObject_) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            // Typed text counts first: "12" typed over 5, then Up, gives 13 with an increment of
            // 1.
            takeEditText();
            if (k == Qt::Key_Up)
                stepUp();
            else
                stepDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TUpDown::takeEditText() {
    bool ok = false;
    int v = Associate ? Associate->text().toInt(&ok) : 0;
    // With range 0 to 100, "150" normally becomes 100; with KeepsInvalidText set it stays and
    // Position keeps its old value.
    if (KeepsInvalidText && (!ok || v < Min || v > Max)) return;
    // a number out of range is brought into it; anything else shows the position again
    setPosition(ok ? v : Position);
    if (Associate) Associate->setText(QString::number(Position));
}

void TUpDown::resizeEvent(QResizeEvent*) {
    int h = height() / 2;
    Up->setGeometry(0, 0, width(), h);
    // Down takes the odd pixel: a height of 25 splits into 12 and 13.
    Down->setGeometry(0, h, width(), height() - h);
}

}  // namespace bv::ui
