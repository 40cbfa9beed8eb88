#pragma once
// The tone of a refused input: the desktop's own bell (it has no frequency or length).
#include "foundation/beep.h"
#include "ui/foundation/layer.h"

namespace bv::ui {

class QtBeep : public BeepPort {
public:
    void Beep(int frequencyHz, int durationMs) override;
};

}  // namespace bv::ui
