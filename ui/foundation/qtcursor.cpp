#include "ui/foundation/qtcursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace bv::ui {

namespace {
Qt::CursorShape ToQt(CursorShape shape) {
    switch (shape) {
        case CursorShape::Wait:
            return Qt::WaitCursor;
        case CursorShape::Cross:
            return Qt::CrossCursor;
        case CursorShape::IBeam:
            return Qt::IBeamCursor;
        case CursorShape::Hand:
            return Qt::PointingHandCursor;
        default:
            return Qt::ArrowCursor;
    }
}

// Not an exact inverse of ToQt: the busy cursor comes back as Wait, and a shape not listed here as
// Arrow.
CursorShape FromQt(Qt::CursorShape shape) {
    switch (shape) {
        case Qt::WaitCursor:
        case Qt::BusyCursor:
            return CursorShape::Wait;
        case Qt::CrossCursor:
            return CursorShape::Cross;
        case Qt::IBeamCursor:
            return CursorShape::IBeam;
        case Qt::PointingHandCursor:
            return CursorShape::Hand;
        default:
            return CursorShape::Arrow;
    }
}
}  // namespace

CursorShape QtCursor::CurrentCursor() {
    const QCursor* c = QGuiApplication::overrideCursor();
    // Default is not the same as Arrow: set again, Default removes the override, while Arrow would
    // cover the text cursor of edit fields too.
    return c ? FromQt(c->shape()) : CursorShape::Default;
}

// Qt keeps its own stack of override cursors; this port keeps at most one
// level of it, so that the core's stack alone decides what is restored.
void QtCursor::SetCursor(CursorShape shape) {
    if (shape == CursorShape::Default) {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        // Replaces the top level in place; pushing here would add a level at each change.
        QGuiApplication::changeOverrideCursor(QCursor(ToQt(shape)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(ToQt(shape)));
    }
}

}  // namespace bv::ui
