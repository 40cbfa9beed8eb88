/*
 * Locates installed folders relative to the running executable. ExecutableFolder supplies the
 * base, InstalledFolderPlaces builds the candidates by text alone, and InstalledFolderOf tests
 * them on disk in that order.
 */
#include "app/program/installedfolder.h"

#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/settings/folders.h"

namespace bv::app {

std::string ExecutableFolder() {
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    // readlink writes no closing zero, so the returned length sets the end of the text.
    std::string exe(buf.data(), size_t(n));
    size_t slash = exe.rfind('/');
    // An executable directly in the root keeps its slash: "/prog" gives "/", not "".
    return slash == std::string::npos ? std::string() : exe.substr(0, slash == 0 ? 1 : slash);
}

std::vector<std::string> InstalledFolderPlaces(const std::string& exeDir, const std::string& name) {
    if (exeDir.empty()) return {};
    const std::string dir = WithoutTrailingSlash(exeDir);
    const std::string prefix = dir == "/" ? "" : dir;
    // The executable's folder has its links resolved already, so ".." can be
    // taken away by the letters alone; the user reads the names shown.
    const std::string share =
        std::filesystem::path(prefix + "/../share/banvimaw32/" + name).lexically_normal().string();
    // For "/opt/bin" and "guide" these are "/opt/bin/guide" and "/opt/share/banvimaw32/guide".
    return {prefix + "/" + name, share};
}

std::string InstalledFolderOf(const std::string& exeDir, const std::string& name) {
    for (const std::string& folder : InstalledFolderPlaces(exeDir, name)) {
        if (!FolderExists(NativePath::FromSystem(folder))) continue;
        char* real = realpath(folder.c_str(), nullptr);
        if (!real) return folder;
        std::string resolved = real;
        // realpath allocated this buffer with malloc, so it is freed once copied.
        std::free(real);
        return resolved;
    }
    return {};
}

}  // namespace bv::app
