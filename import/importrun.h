#pragma once
// The import run: the chosen files imported one after the other, in the order
// of their entries, into one printed log that begins with "LOGGLISTA IMPORT"
// and ends with "IMPORT KLAR!".
#include <string>
#include <string_view>
#include <vector>

#include "import/importfile.h"
#include "import/layer.h"

namespace bv::import {

struct ImportRunResult {
    std::vector<ImportFileResult> Files;
    // The printed log, or a part of it, could not be printed (it was said so).
    bool LogFailed = false;
    // The file the printed log was written into (the file system's bytes),
    // where the printer keeps it as a file; empty otherwise.
    std::string LogFile;
    // Every file was read to its end.
    bool AllCompleted() const;
    // The problems of every file, in the order of the files.
    ImportProblemRows Problems() const;
};

// Imports the file of each entry (a text of the list of chosen files, see
// import/filechoice.h) from dir, in the order given. The log job is titled
// "importlogg"; a file that was cancelled ends it with "IMPORT KLAR!", and a
// later file that prints starts a "logglista" of its own. A file that stopped
// early prints no "IMPORT KLAR!"; the log still ends after the last file.
// race: the race of IOF XML files (from 1; 0: asked of a file of several
// where a number prompt is installed, else the first).
ImportRunResult RunImport(void* owner, std::string_view dir,
                          const std::vector<std::string>& entries, ImportWatcher* watcher = nullptr,
                          int race = 0);

}  // namespace bv::import
