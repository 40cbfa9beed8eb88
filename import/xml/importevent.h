#pragma once
// The event an imported file names (an IOF file's Event, an event file's
// title), kept as the event of the data set (registers/eventfile.h) so that
// the report headers print it. What the file gives replaces what was kept;
// what it leaves out stays.
#include <string>

#include "import/importcontext.h"
#include "import/layer.h"

namespace bv::import {

// Keeps the event of name and date (UTF-8, as the file writes them; either
// may be empty) and prints it in the log. A date that is no day of the
// calendar, or a name longer than the base record holds, is reported; a
// name is then kept cut, a date not at all. A file that cannot be written is
// reported and the import stands.
void KeepImportedEvent(ImportContext& ctx, const std::string& name, const std::string& date);

}  // namespace bv::import
