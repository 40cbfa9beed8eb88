/*
 * Sounds the application beep, whatever frequency and length are passed.
 */
#include "ui/foundation/qtbeep.h"

#include <QApplication>

void QtBeep::Beep(int, int) {
    QApplication::beep();
}
