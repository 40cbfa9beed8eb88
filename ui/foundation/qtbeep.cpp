/*
 * Rings the application's bell and leaves both arguments unused.
 */
#include "ui/foundation/qtbeep.h"

#include <QApplication>

namespace bv::ui {

void QtBeep::Beep(int, int) {
    QApplication::beep();
}

}  // namespace bv::ui
