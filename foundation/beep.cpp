/*
 * Sounds a fixed tone through a port held in the current core, so each core has its own port.
 */
#include "foundation/beep.h"

#include "foundation/core.h"

namespace bv::foundation {

namespace {
BeepPort*& Port() {
    return CurrentCore().Part<BeepPort*>(CoreSlot::BeepPort);
}
}  // namespace

void SetBeepPort(BeepPort* port) {
    Port() = port;
}

BeepPort* GetBeepPort() {
    return Port();
}

void ShortBeep() {
    if (Port()) Port()->Beep(440, 100);
}

}  // namespace bv::foundation
