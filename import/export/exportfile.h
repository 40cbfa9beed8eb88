#pragma once
// The export of one register as an import file: a comment line, the section's
// keyword line and the records in key order, Windows-1252 with CR LF, so that
// the import reads it back to the same records. The registers must have been
// opened by the caller; they are only read.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/nativepath.h"
#include "import/layer.h"

namespace bv::import {

// Iof: the control and course registers as one IOF XML 3.0 CourseData file.
enum class ExportKind { Descriptions, Controls, Courses, Iof };

struct ExportResult {
    bool Written = false;
    int32_t Records = 0;
    // The keys (1252) of records holding a text the format cannot carry
    // (a comma, a control byte, a trailing blank): written, but they will not
    // read back the same.
    std::vector<std::string> Unfaithful;
    // Why nothing was written (1252); empty when written.
    std::string Problem;
};

// The whole file's bytes; false with problem set when the register could not
// be read to its end.
bool ExportText(ExportKind kind, std::string& text, ExportResult& result);
// Writes the file through a temporary file beside it, so that a failed write
// leaves an existing file as it was.
ExportResult ExportToFile(ExportKind kind, const NativePath& path);

}  // namespace bv::import
