/*
 * Keeps one event pump pointer per core and forwards each request to it.
 */
#include "foundation/events.h"

#include "foundation/core.h"

namespace bv::foundation {

namespace {
// Returned by reference so that SetEventPumpPort can assign through it.
EventPumpPort*& Pump() {
    return CurrentCore().Part<EventPumpPort*>(CoreSlot::EventPumpPort);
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

}  // namespace bv::foundation
