#pragma once
// Lets Qt handle the events that wait, during a long run of the core.
#include "foundation/events.h"
#include "ui/foundation/layer.h"

namespace bv::ui {

class QtEventPump : public EventPumpPort {
public:
    void ProcessPendingEvents() override;
};

}  // namespace bv::ui
