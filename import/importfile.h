#pragma once
// The import of one file, whatever its format: the file's content names the
// format (import/importformat.h), which reads the file into the registers and
// prints its part of the log (the separator, the file, what it read, the
// counts), and shows the counts on the status line.
//
// The registers must have been opened by the caller (the data set of the data
// directory); the log is the one the run started, or a "logglista" of its own.
#include <string>
#include <string_view>

#include "import/importcontext.h"
#include "import/layer.h"

namespace bv::import {

enum class ImportOutcome {
    Completed,     // read to its end
    Cancelled,     // ended by the cancel button after a record
    Stopped,       // ended early: unknown keyword, registers missing, control limit, a failed write
    NotOpened,     // could not be opened; nothing was imported
    NoImportFile,  // read to its end, but empty or without any keyword line
};

struct ImportFileResult {
    ImportOutcome Outcome = ImportOutcome::NotOpened;
    ImportCounts Counts;
    // Why a file that was not opened, or is no import file, was not imported
    // (1252, naming the file); empty otherwise.
    std::string Problem;
    // Every problem of the file, those the log counts without showing too.
    ImportProblemRows Problems;
};

// dir + "/" + name, without doubling the separator; name alone when dir is empty.
std::string ImportPath(std::string_view dir, std::string_view name);

// Imports file name of directory dir, file index (from 1) of count in the run,
// in the format its content names: an event file (.ppen) as one, other XML as
// an IOF XML 3.0 CourseData file, race (from 1; 0 as ImportIofFile chooses)
// of it, and any other file as an import text.
// owner: the window the progress window belongs to (none shown when null).
ImportFileResult ImportOneFile(void* owner, std::string_view dir, std::string_view name, int index,
                               int count, ImportWatcher* watcher = nullptr, int race = 0);

}  // namespace bv::import
