#include "app/program/importrun_glue.h"

#include <string>

#include "app/apptexts.h"
#include "app/program/programinit.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "printing/settings/setupblock.h"

namespace bv::app {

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
    ImportRunResult run = RunImport(owner, dir, entries, watcher);
    // The last status of the run (often the log's file) would hide that
    // anything went wrong: the count stands last, the list in its window.
    if (const size_t n = run.Problems().size(); n > 0)
        MyMsg() = ImportProblemCountText(n) + ForWindow(Tx(AppText::SeeTheList));
    return run;
}

}  // namespace bv::app
