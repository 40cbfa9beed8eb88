/*
 * Handles the waiting events, user input included, before the run goes on.
 */
#include "ui/foundation/qteventpump.h"

#include <QCoreApplication>

void QtEventPump::ProcessPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
