#pragma once
// A short tone for a refused input.
#include "foundation/layer.h"
#include "foundation/portscope.h"

namespace bv::foundation {

class BeepPort {
public:
    virtual ~BeepPort() = default;
    virtual void Beep(int frequencyHz, int durationMs) = 0;
};

// Null removes the port; without one a beep is silent.
void SetBeepPort(BeepPort* port);
BeepPort* GetBeepPort();
using BeepPortScope = PortScope<BeepPort, SetBeepPort, GetBeepPort>;
// A tone of 440 Hz for 100 ms.
void ShortBeep();

}  // namespace bv::foundation
