#pragma once
// The main window's caption (1252): the program name, its version
// and the build tag. Printed lists of the register windows carry it in their
// titles, from the window and from the command line alike.
#include <string>

#include "app/layer.h"

namespace bv::app {

std::string MainCaption();

}  // namespace bv::app
