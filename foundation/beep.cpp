/*
 * Keeps one shared port pointer and sends a fixed short tone through it while set.
 */
#include "foundation/beep.h"

namespace {
BeepPort*& Port() {
    static BeepPort* port = nullptr;
    return port;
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
