#pragma once
// Texts of the registers (1252) as lines on the terminal (UTF-8).
#include <string>
#include <string_view>

#include "cli/layer.h"

namespace bv::cli {

// One field of a line: control characters and the backslash are escaped
// (\xNN, \\), so that every byte can be told apart and a record stays on one
// line of tab-separated fields.
std::string TerminalField(std::string_view cp1252);

}  // namespace bv::cli
