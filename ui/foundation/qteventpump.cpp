/*
 * Runs waiting events, user input included, inside the caller's own call.
 */
#include "ui/foundation/qteventpump.h"

#include <QCoreApplication>

namespace bv::ui {

void QtEventPump::ProcessPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace bv::ui
