#include "app/importrun_glue.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/folders.h"
#include "app/programinit.h"
#include "printing/setupblock.h"

namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string CurrentDir() {
    std::string buf(4096, '\0');
    if (!getcwd(buf.data(), buf.size())) return ".";
    buf.resize(buf.find('\0'));
    return buf;
}

}  // namespace

std::string ImportChoiceStartDir() {
    // The record holds 1252 text; the file system speaks UTF-8.
    const std::string dir = NativePath(FieldText(Program().Konfig.ImportDir));
    return IsFolder(dir) ? dir : CurrentDir();
}

ImportRunResult RunImportChoice(void* owner, const std::string& dir,
                                const std::vector<std::string>& entries, ImportWatcher* watcher) {
    // A folder longer than the field would be stored cut, naming another
    // folder: the field then keeps what it held.
    const std::string stored = ProgramText(dir);
    if (stored.size() < sizeof Program().Konfig.ImportDir)
        SetFieldText(Program().Konfig.ImportDir, stored);
    return RunImport(owner, dir, entries, watcher);
}
