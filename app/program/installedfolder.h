#pragma once
// The folders installed with the program (reference data, the user guide)
// are found from the executable's own place, so that a build tree and an
// installed copy both work without configuration:
//   <exe dir>/<name>                       a build tree
//   <exe dir>/../share/banvimaw32/<name>   an installed copy (bin/ beside share/)
#include <string>
#include <vector>

#include "app/layer.h"

namespace bv::app {

// The folder the running executable lies in; "" when it cannot be read.
std::string ExecutableFolder();
// The places looked at for the installed folder name, in the order looked,
// without "..".
std::vector<std::string> InstalledFolderPlaces(const std::string& exeDir, const std::string& name);
// The first of those places that exists, its symbolic links resolved; "" when none does.
std::string InstalledFolderOf(const std::string& exeDir, const std::string& name);

}  // namespace bv::app
