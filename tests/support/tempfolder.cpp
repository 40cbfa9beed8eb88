/*
 * Creates a uniquely named folder and deletes it again; the stored path is also the mark that one
 * is held.
 */
#include "tests/support/tempfolder.h"

#include <stdlib.h>

bool TempFolder::Make(std::string_view prefix) {
    Remove();
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return false;
    std::string name = (base / prefix).string() + "XXXXXX";
    // mkdtemp overwrites the X's inside name itself.
    if (!mkdtemp(name.data())) return false;
    path_ = name;
    return true;
}

void TempFolder::Remove() {
    if (!Made()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    path_.clear();
}
