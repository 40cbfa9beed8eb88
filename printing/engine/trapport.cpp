/*
 * Keeps the installed dialog port in a slot of the current core, which setter and getter share.
 */
#include "printing/engine/trapport.h"

#include "foundation/core.h"

namespace bv::printing {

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

}  // namespace bv::printing
