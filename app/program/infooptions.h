#pragma once
// The window program's own options, answered on the terminal before any
// window opens: --help (-h) describes the program, --version names it. The
// rest of the command line is the toolkit's (-platform, -display ...).
#include <cstdio>
#include <optional>

#include "app/layer.h"

namespace bv::app {

// When argv holds --help, -h or --version: the text printed to out and the
// exit status 0; otherwise nothing, and the program starts.
std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::FILE* out);

}  // namespace bv::app
