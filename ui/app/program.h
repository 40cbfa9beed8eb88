#pragma once
// The process from the single-instance lock to the end of the message loop.
// SIGTERM and SIGINT close the main window the orderly way, so the
// environment is saved as at a normal end.
#include "ui/foundation/layer.h"

namespace bv::ui {

int RunProgram(int argc, char** argv);

}  // namespace bv::ui
