#pragma once
// The program's own mouse pointer for all its windows. Widgets with a pointer
// of their own (edit fields, link labels) keep theirs, and a busy cursor of
// the whole application still stands above it.
#include "ui/foundation/layer.h"

namespace bv::ui {

// Installs the pointer on every window as it is shown (once, at start).
void InstallProgramCursor();

}  // namespace bv::ui
