#pragma once
// What the imports of XML files share: the file read whole (they are checked
// whole before the first change), its part of the log around what the format's
// import prints, and the refusal of a file that changes nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "import/importcontext.h"
#include "import/importfile.h"
#include "import/layer.h"

namespace bv::import {

// The import of a file's bytes, named name (1252) in what it reports.
using XmlImportBody = std::function<void(std::string_view bytes, const std::string& name,
                                         ImportContext& ctx, ImportFileResult& result)>;

// What the user is asked of the file's bytes before its import starts;
// false when the user declined.
using XmlImportQuestion = std::function<bool(std::string_view bytes)>;

// Reads the file at path (1252) whole and imports it through body, with the
// separator, the file's line, the progress window and the counts, as the
// import of a text file prints them. A question, when given, is asked before
// the progress window opens; declined, nothing is imported (Cancelled).
ImportFileResult ImportXmlFile(void* owner, const std::string& path, ImportWatcher* watcher,
                               const XmlImportBody& body, const XmlImportQuestion& ask = {});

// Whether the file (a program text, 1252) begins like an XML document: after
// a byte order mark and white space, "<?xml" or an element's "<". A file in
// UTF-16 is known by its byte order mark (little or big endian); libxml2
// reads it as it reads UTF-8.
bool IsXmlFile(const std::string& path);

// The lines of bytes, the last one counted without its line end; in UTF-16
// (by its byte order mark) counted in its code units.
int32_t XmlLinesOf(std::string_view bytes);

// The refusal of the whole file: on the status line, in the log and in the result.
void RefuseXmlFile(ImportContext& ctx, ImportFileResult& result, const std::string& name,
                   const Wording& text);
// Whether the course registers are open and the control register has room for
// added more controls; refuses the file when not.
bool ReadyForControls(ImportContext& ctx, ImportFileResult& result, const std::string& name,
                      size_t added);

}  // namespace bv::import
