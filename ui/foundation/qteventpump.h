#pragma once
// Lets Qt handle the events that wait, during a long run of the core.
#include "foundation/events.h"

class QtEventPump : public EventPumpPort {
public:
    void ProcessPendingEvents() override;
};
