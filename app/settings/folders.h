#pragma once
// The user's folders the program works in. Their names are the file system's
// (NativePath); the program's texts and records hold names in 1252 and cross
// over through NativePathOf / ProgramPathText (foundation/nativepath.h).
#include <string>
#include <string_view>

#include "app/layer.h"
#include "foundation/nativepath.h"

namespace bv::app {

// The application-data folder: $XDG_CONFIG_HOME when it is an absolute path,
// else $HOME/.config; empty when neither is known.
NativePath AppDataFolder();
// The documents folder: $XDG_DOCUMENTS_DIR, else the XDG_DOCUMENTS_DIR entry of
// user-dirs.dirs in the application-data folder, else $HOME/Documents; empty
// without $HOME.
NativePath DocumentsFolder();

bool FolderExists(const NativePath& folder);
// Whether file names a regular file (a link to one counts).
bool FileExists(const NativePath& file);
// Creates the folder and any missing parents; true when it exists afterwards.
// errno tells why when not.
bool MakeFolder(const NativePath& folder);
// The current directory; empty when it cannot be read.
NativePath CurrentDir();
// Drops one trailing "/" except from the root "/" itself (a program text).
std::string WithoutTrailingSlash(std::string dir);

}  // namespace bv::app
