#pragma once
// The import command seen from the environment record: the file choice opens
// in the import folder of the record, and the folder the user confirmed is
// written back before the chosen files are imported. The data set of the data
// directory must be open (the main window keeps it open).
#include <string>
#include <vector>

#include "app/layer.h"
#include "foundation/nativepath.h"
#include "import/importrun.h"

namespace bv::app {

// The folder the file choice opens in: ImportDir when it names an existing
// folder, else the current directory.
NativePath ImportChoiceStartDir();
// After OK in the file choice shown in folder dir (1252): ImportDir := dir,
// then the file of each entry of the chosen list imported in list order.
// A run with problems leaves their count as the status message.
ImportRunResult RunImportChoice(void* owner, const std::string& dir,
                                const std::vector<std::string>& entries,
                                ImportWatcher* watcher = nullptr);

}  // namespace bv::app
