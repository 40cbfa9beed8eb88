/*
 * Matches owner by address alone, so a pointer to a destroyed widget is not dereferenced.
 */
#include "ui/foundation/qtownerwidget.h"

#include <QApplication>
#include <QWidget>

namespace bv::ui {

QWidget* OwnerWidget(void* owner) {
    if (owner) {
        for (QWidget* w : QApplication::allWidgets())
            if (static_cast<void*>(w) == owner) return w;
    }
    return QApplication::activeWindow();
}

}  // namespace bv::ui
