/*
 * Finds the user's configuration and documents folders from the environment, and tests, creates
 * and names folders. DocumentsFolder tries its sources in order and relies on AppDataFolder to
 * locate user-dirs.dirs. Nothing is cached, so each call sees the environment and the file system
 * as they are at that moment.
 */
#include "app/settings/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bv::app {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // An unset variable and an empty one look the same to the callers.
    return v ? std::string(v) : std::string();
}

// The value of the XDG_DOCUMENTS_DIR line of a user-dirs.dirs file: "$HOME/x"
// or an absolute path in double quotes; empty when the file has none.
std::string DocumentsFromUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        // The key must start the line after any blanks, so a line commented out with # does not
        // match.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string v = line.substr(start + key.size());
        // The length test keeps a single quote character from counting as both the opening and the
        // closing one.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            // Five is the length of $HOME: with home /home/anna, "$HOME/Dokument" becomes
            // /home/anna/Dokument.
            v = home + v.substr(5);
        }
        // The first matching line decides. A relative path gives an empty result, and
        // DocumentsFolder then goes on to $HOME/Documents.
        return v.empty() || v.front() != '/' ? std::string() : WithoutTrailingSlash(v);
    }
    return {};
}

}  // namespace

NativePath AppDataFolder() {
    std::string config = Env("XDG_CONFIG_HOME");
    if (!config.empty() && config.front() == '/')
        return NativePath::FromSystem(WithoutTrailingSlash(config));
    std::string home = Env("HOME");
    return home.empty() ? NativePath()
                        : NativePath::FromSystem(WithoutTrailingSlash(home) + "/.config");
}

NativePath DocumentsFolder() {
    std::string docs = Env("XDG_DOCUMENTS_DIR");
    if (!docs.empty() && docs.front() == '/')
        return NativePath::FromSystem(WithoutTrailingSlash(docs));
    std::string home = WithoutTrailingSlash(Env("HOME"));
    NativePath config = AppDataFolder();
    if (!config.empty()) {
        docs = DocumentsFromUserDirs(config.Child("user-dirs.dirs").Bytes(), home);
        if (!docs.empty()) return NativePath::FromSystem(docs);
    }
    return home.empty() ? NativePath() : NativePath::FromSystem(home + "/Documents");
}

bool FolderExists(const NativePath& folder) {
    struct stat st;
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const NativePath& file) {
    struct stat st;
    return stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool MakeFolder(const NativePath& folder) {
    if (folder.empty()) return false;
    if (FolderExists(folder)) return true;
    const std::string& native = folder.Bytes();
    size_t slash = native.find_last_of('/');
    // Parents are made first, by recursion that ends at an existing folder: for /a/b/c with only
    // /a present, /a/b is made, then /a/b/c. A slash at position 0 means the parent is the root,
    // which needs no making.
    if (slash != std::string::npos && slash > 0 &&
        !MakeFolder(NativePath::FromSystem(native.substr(0, slash))))
        return false;
    if (mkdir(native.c_str(), 0777) == 0) return true;
    // Another process may have made the folder since the check above. EEXIST is also reported when
    // a file has that name, hence the second test.
    return errno == EEXIST && FolderExists(folder);
}

NativePath CurrentDir() {
    std::string buf(4096, '\0');
    while (getcwd(buf.data(), buf.size()) == nullptr) {
        // ERANGE means the buffer is too small. It doubles from 4096 bytes, with a last try at 2
        // MiB.
        if (errno != ERANGE || buf.size() > (1u << 20)) return {};
        buf.resize(buf.size() * 2);
    }
    // c_str() ends the name at its NUL; the buffer itself is longer.
    return NativePath::FromSystem(buf.c_str());
}

std::string WithoutTrailingSlash(std::string dir) {
    // The length test spares "/". Only one slash goes: "/a//" becomes "/a/".
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace bv::app
