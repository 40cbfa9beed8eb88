#pragma once
// One problem of an import as the window after the run lists it in full: the
// file, the line of the file it was met on, that line's text and the reason.
// The printed log shows the first few of each kind; this list keeps them all.
#include <cstdint>
#include <string>
#include <vector>

#include "import/layer.h"

namespace bv::import {

struct ImportProblemRow {
    std::string File;  // as the run names it (1252)
    // The line of the file (from 1); 0 when the problem is the file's as a
    // whole (it could not be read, holds no import sections, an XML file).
    int32_t Line = 0;
    std::string Text;    // the line's text (1252), empty with Line 0
    std::string Reason;  // 1252
};
using ImportProblemRows = std::vector<ImportProblemRow>;

// "1 problem vid importen", "3 problem vid importen" (1252).
std::string ImportProblemCountText(size_t count);

}  // namespace bv::import
