/*
 * Keeps the installed progress-dialog port as a plain pointer, null until set.
 */
#include "printing/trapport.h"

namespace {
TrapportPort* installed = nullptr;
}

void SetTrapportPort(TrapportPort* port) {
    installed = port;
}

TrapportPort* GetTrapportPort() {
    return installed;
}
