#include "printing/engine/trapport.h"

#include "foundation/core.h"

namespace {
TrapportPort*& Installed() {
    return CurrentCore().Part<TrapportPort*>(CoreSlot::TrapportPort);
}
}  // namespace

void SetTrapportPort(TrapportPort* port) {
    Installed() = port;
}

TrapportPort* GetTrapportPort() {
    return Installed();
}
