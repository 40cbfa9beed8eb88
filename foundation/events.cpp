/*
 * Keeps one process-wide pointer to the event port; it is never deleted here, so it must outlive
 * its installation.
 */
#include "foundation/events.h"

namespace {
EventPumpPort*& Pump() {
    static EventPumpPort* port = nullptr;
    return port;
}
}  // namespace

void SetEventPumpPort(EventPumpPort* port) {
    Pump() = port;
}

EventPumpPort* GetEventPumpPort() {
    return Pump();
}

void ProcessPendingEvents() {
    if (Pump()) Pump()->ProcessPendingEvents();
}
