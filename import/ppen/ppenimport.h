#pragma once
// The import of an event file (.ppen) into the control and course registers:
// its controls with the box texts of their descriptions (import/ppen/ppensymbols.h)
// and their positions, added or changed as a "*Kontroller" line would change
// them, and its courses with their codes, lengths and climbs (the codes as
// import/ppen/ppenplan.h forms them). Box texts that name no description of the
// register in force are reported as the text import reports them, and stored;
// what the records cannot hold is counted in the log.
//
// The whole file is read and checked before the first change: a file that is
// refused (no XML, no event file, cut short, more controls than the register
// takes) leaves the registers as they were. A file larger than any event's
// (import/xml/xmlcensus.h) is refused by its counts before its tree is built.
#include <string>
#include <string_view>

#include "import/importcontext.h"
#include "import/importfile.h"
#include "import/importformat.h"
#include "import/layer.h"

namespace bv::import {

// Whether the file (a program text, 1252) is an event file: XML whose root
// element is the event's.
bool IsPpenFile(const std::string& path);

// The import of the file's bytes, named name (1252) in what it reports, with
// the log lines between the file's name and its counts.
void ImportPpenBytes(std::string_view bytes, const std::string& name, ImportContext& ctx,
                     ImportFileResult& result);

// An event file in the list of chosen files: the keyword PpenKeyword.
ImportFileLook LookAtPpenFile(const std::string& path);

// Imports the event file at request.Path (1252) and prints its part of the log.
ImportFileResult ImportPpenFile(const ImportRequest& request);

}  // namespace bv::import
