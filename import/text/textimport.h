#pragma once
// The import of an import text: opens it through the import file reader,
// shows a progress window with a cancel button, prints the file's part of the
// log (the separator, the file, each section, the counts), reads its sections
// into the registers and finishes with the counts on the status line.
#include <string>

#include "import/importcontext.h"
#include "import/importformat.h"
#include "import/layer.h"
#include "import/text/importreader.h"

namespace bv::import {

// The import text takes every file the formats before it in the table left;
// one that is no import text is refused by the text import's own reasons.
bool TakenAsText(const std::string& path);

// The file's first keyword line (the line up to its first blank, else up to
// its first "=", else whole; the file read from its start until a line that
// begins with "*"), or why it has none.
ImportFileLook LookAtTextFile(const std::string& path);

// Imports the import text at request.Path and prints its part of the log.
ImportFileResult ImportTextFile(const ImportRequest& request);

// The reading of an opened file: sections, records and their import, until the
// end of the text, a stop or a cancel. Leaves the description selector as it
// found it. The progress window and the log lines around the file are the
// caller's.
ImportOutcome ImportLines(ImportFileReader& reader, ImportContext& ctx);

}  // namespace bv::import
