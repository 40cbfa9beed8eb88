#pragma once
// The dot editor of a description picture: the 48 x 72 dots enlarged, a
// dot twice as wide as high as on the sheet. A press sets a clear dot or
// clears a set one, and dragging on gives every dot passed the same state.
#include <QWidget>

#include "registers/records.h"
#include "ui/foundation/layer.h"

namespace bv::ui {

class TDotEditor : public QWidget {
    Q_OBJECT
public:
    // dotHeight: screen pixels per dot row; a dot column is 1.5 times as wide.
    TDotEditor(int dotHeight, QWidget* parent);
    const Rutb24Rec& Picture() const { return pic_; }
    void SetPicture(const Rutb24Rec& r);
    // The dot under a point of the widget; false outside the picture.
    bool DotAt(QPoint p, int& x, int& y) const;
    QSize sizeHint() const override;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void Paint(QPoint p);
    int dotW_, dotH_;
    Rutb24Rec pic_;
    bool drawing_ = false;
    bool ink_ = true;  // what a drag makes of the dots it passes
};

}  // namespace bv::ui
