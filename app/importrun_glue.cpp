#include "app/importrun_glue.h"

#include <string>

#include "app/folders.h"
#include "app/programinit.h"
#include "printing/setupblock.h"

NativePath ImportChoiceStartDir() {
    const NativePath dir = NativePathOf(FieldText(Program().Konfig.ImportDir));
    if (!dir.empty() && FolderExists(dir)) return dir;
    const NativePath cur = CurrentDir();
    return cur.empty() ? NativePath::FromSystem(".") : cur;
}

ImportRunResult RunImportChoice(void* owner, const std::string& dir,
                                const std::vector<std::string>& entries, ImportWatcher* watcher) {
    // A folder longer than the field would be stored cut, naming another
    // folder: the field then keeps what it held.
    if (dir.size() < sizeof Program().Konfig.ImportDir)
        SetFieldText(Program().Konfig.ImportDir, dir);
    return RunImport(owner, dir, entries, watcher);
}
