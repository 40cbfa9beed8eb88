#pragma once
// Lets the user interface process its pending messages during a long run, so
// that a cancel button is heard. Without an installed port it does nothing.
#include "foundation/layer.h"
#include "foundation/portscope.h"

namespace bv::foundation {

class EventPumpPort {
public:
    virtual ~EventPumpPort() = default;
    virtual void ProcessPendingEvents() = 0;
};

void SetEventPumpPort(EventPumpPort* port);
EventPumpPort* GetEventPumpPort();
using EventPumpPortScope = PortScope<EventPumpPort, SetEventPumpPort, GetEventPumpPort>;
void ProcessPendingEvents();

}  // namespace bv::foundation
