/*
 * Runs the Qt events now waiting, user input included.
 */
#include "ui/qteventpump.h"

#include <QCoreApplication>

void QtEventPump::ProcessPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
