/*
 * Builds the file's path, packs it with the owner, watcher and race into a request, and leaves the
 * reading to whichever format recognises the content, returning that format's result unchanged.
 */
#include "import/importfile.h"

#include "foundation/nativepath.h"
#include "import/importformat.h"

namespace bv::import {

std::string ImportPath(std::string_view dir, std::string_view name) {
    return ProgramPathIn(dir, name);
}

ImportFileResult ImportOneFile(void* owner, std::string_view dir, std::string_view name, int index,
                               int count, ImportWatcher* watcher, int race) {
    (void)index;
    (void)count;
    ImportRequest request;
    request.Owner = owner;
    request.Path = ImportPath(dir, name);
    request.Watcher = watcher;
    request.Race = race;
    return FormatOfFile(request.Path).Import(request);
}

}  // namespace bv::import
