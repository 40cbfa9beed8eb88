#pragma once
// banvima export descriptions|controls|courses --data DIR [--desc-set N] --out FILE.txt
//   writes the register as one import file (Windows-1252, CR LF) that the
//   import reads back to the same records. Records holding a text the format
//   cannot carry are written and named on standard error.
// Exit status: 0 written, 1 the register could not be read or the file not
// written, 2 bad usage or a data directory without registers.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

int ExportCommand(const std::vector<std::string>& args);

inline constexpr const char* ExportUsage =
    "descriptions|controls|courses|iof --data DIR [--desc-set N] --out FILE.txt|FILE.xml";
inline constexpr const char* ExportSummary =
    "write a register as an import file, or controls and courses as IOF XML 3.0";

}  // namespace bv::cli
