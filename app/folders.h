#pragma once
// The user's folders the program works in, and the change between the
// program's texts (1252, as stored in the environment record) and the names
// of this file system (UTF-8).
#include <string>
#include <string_view>

#include "foundation/codepage.h"

// The application-data folder: $XDG_CONFIG_HOME when it is an absolute path,
// else $HOME/.config; empty when neither is known. A file-system name.
std::string AppDataFolder();
// The documents folder: $XDG_DOCUMENTS_DIR, else the XDG_DOCUMENTS_DIR entry of
// user-dirs.dirs in the application-data folder, else $HOME/Documents; empty
// without $HOME. A file-system name.
std::string DocumentsFolder();

// A file-system name of a program text, and back; characters 1252 lacks come back as '?'.
inline std::string NativePath(std::string_view cp1252) {
    return Cp1252ToUtf8(cp1252);
}
inline std::string ProgramText(std::string_view native) {
    return Utf8ToCp1252(native);
}

bool FolderExists(const std::string& native);
// Creates the folder and any missing parents; true when it exists afterwards.
// errno tells why when not.
bool MakeFolder(const std::string& native);
// The current directory as a program text, "" when it cannot be read.
std::string CurrentDirText();
// Drops one trailing "/" except from the root "/" itself.
std::string WithoutTrailingSlash(std::string dir);
