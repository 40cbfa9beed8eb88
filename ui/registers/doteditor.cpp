/*
 * Shows a description picture as an enlarged grid and lets the left mouse button draw in it. A
 * press takes the opposite of the dot under it as the state of the whole stroke, moves give that
 * state to further dots, and a release ends the stroke.
 */
#include "ui/registers/doteditor.h"

#include <QMouseEvent>
#include <QPainter>

#include "registers/descpicture.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

// The width is rounded down: a height of 5 gives 7. dotHeight must be at least 1, since DotAt
// divides by both sizes.
TDotEditor::TDotEditor(int dotHeight, QWidget* parent)
    : QWidget(parent), dotW_(dotHeight * 3 / 2), dotH_(dotHeight) {
    setObjectName("dotEditor");
    ClearRec(pic_);
    setFixedSize(sizeHint());
    setCursor(Qt::CrossCursor);
    setToolTip(Sv::tr("klicka för att sätta eller ta bort en punkt, dra för flera"));
}

QSize TDotEditor::sizeHint() const {
    // The extra pixel makes room for the last grid line.
    return {BildWidth * dotW_ + 1, BildHeight * dotH_ + 1};
}

void TDotEditor::SetPicture(const Rutb24Rec& r) {
    pic_ = r;
    update();
}

bool TDotEditor::DotAt(QPoint p, int& x, int& y) const {
    // Tested before dividing, because division rounds towards zero and a point just left of the
    // picture would count as column 0.
    if (p.x() < 0 || p.y() < 0) return false;
    x = p.x() / dotW_;
    y = p.y() / dotH_;
    return x < BildWidth && y < BildHeight;
}

void TDotEditor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    for (int y = 0; y < BildHeight; ++y)
        for (int x = 0; x < BildWidth; ++x)
            if (BildDot(pic_, x, y)) p.fillRect(x * dotW_, y * dotH_, dotW_, dotH_, Qt::black);
    // A light grid, stronger at every band and strip of the coding, so that
    // the dots can be counted.
    for (int x = 0; x <= BildWidth; ++x) {
        p.setPen(x % 8 == 0 ? QColor(150, 150, 200) : QColor(225, 225, 225));
        p.drawLine(x * dotW_, 0, x * dotW_, BildHeight * dotH_);
    }
    for (int y = 0; y <= BildHeight; ++y) {
        p.setPen(y % 24 == 0 ? QColor(90, 90, 200)
                             : (y % 8 == 0 ? QColor(150, 150, 200) : QColor(225, 225, 225)));
        p.drawLine(0, y * dotH_, BildWidth * dotW_, y * dotH_);
    }
}

void TDotEditor::mousePressEvent(QMouseEvent* e) {
    int x = 0, y = 0;
    if (e->button() != Qt::LeftButton || !DotAt(e->position().toPoint(), x, y)) return;
    ink_ = !BildDot(pic_, x, y);
    drawing_ = true;
    Paint(e->position().toPoint());
}

void TDotEditor::mouseMoveEvent(QMouseEvent* e) {
    if (drawing_) Paint(e->position().toPoint());
}

void TDotEditor::mouseReleaseEvent(QMouseEvent*) {
    drawing_ = false;
}

void TDotEditor::Paint(QPoint at) {
    int x = 0, y = 0;
    // A dot that already has the stroke's state is skipped, so changed() is emitted for real
    // changes alone.
    if (!DotAt(at, x, y) || BildDot(pic_, x, y) == ink_) return;
    SetBildDot(pic_, x, y, ink_);
    // One pixel more each way, to redraw the grid lines on the far edges.
    update(x * dotW_, y * dotH_, dotW_ + 1, dotH_ + 1);
    emit changed();
}

}  // namespace bv::ui
