#pragma once
// The formats the import reads, behind one interface and in one table. A file
// is told by its content alone (its first bytes, the root element of an XML
// document), never by its name, so that a file under another extension is
// still read as what it holds. The formats are tried in the table's order and
// the first that recognises a file takes it: an event file (XML with the
// event's root element), then IOF XML (any other XML, which its import
// refuses when the root is not CourseData), then the import text, which takes
// every other file and refuses it by its own reasons (empty, no keyword line).
#include <cstdint>
#include <span>
#include <string>

#include "import/importcontext.h"
#include "import/importfile.h"
#include "import/importproblem.h"
#include "import/layer.h"

namespace bv::import {

// A file as the list of chosen files sees it: the keyword field of its entry
// (import/filechoice.h), or why it has none.
struct ImportFileLook {
    std::string Keyword;  // empty unless Problem is None
    ImportProblem Problem = ImportProblem::None;
    int32_t SysError = 0;  // of a failed open or read
};

// What the import of one file is given.
struct ImportRequest {
    void* Owner = nullptr;  // the progress window's owner; none is shown when null
    std::string Path;       // 1252
    ImportWatcher* Watcher = nullptr;
    // The race of an IOF XML file (from 1; 0: asked of a file of several where
    // a number prompt is installed, else the first).
    int Race = 0;
};

struct ImportFormat {
    // What the format is, as a person names it.
    const char* Name;
    // Whether the file at path (1252) holds this format, by its content; the
    // formats before it in the table have said no.
    bool (*Recognises)(const std::string& path);
    // The file as the list of chosen files sees it.
    ImportFileLook (*Look)(const std::string& path);
    // Reads the file into the registers, one change of each register it
    // writes, with its part of the log and the progress window.
    ImportFileResult (*Import)(const ImportRequest& request);
};

// The formats in the order they are tried; the last recognises every file.
std::span<const ImportFormat> ImportFormats();
// The first format of the table that recognises the file at path (1252).
const ImportFormat& FormatOfFile(const std::string& path);

}  // namespace bv::import
