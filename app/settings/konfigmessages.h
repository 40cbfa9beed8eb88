#pragma once
// Message codes of the settings dialog. Below 100: the text goes into the
// status message, which the dialog shows in its status line with a beep.
#include "app/layer.h"

namespace bv::app {

inline constexpr int KonfigMsgRefused = 1;

}  // namespace bv::app
