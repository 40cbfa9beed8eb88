/*
 * Looks for a live widget at the stored address, comparing addresses only and never reading
 * through the pointer.
 */
#include "ui/foundation/qtownerwidget.h"

#include <QApplication>
#include <QWidget>

QWidget* OwnerWidget(void* owner) {
    if (owner) {
        for (QWidget* w : QApplication::allWidgets())
            if (static_cast<void*>(w) == owner) return w;
    }
    return QApplication::activeWindow();
}
