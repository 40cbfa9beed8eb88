#pragma once
// Opening a file to read that must be a plain file: an import file, a
// picture, a register. A pipe, a device or a socket is refused at once,
// never waited on (a FIFO's open blocks until a writer comes), and a folder
// is refused as one.
#include <cerrno>
#include <cstdio>

#include "foundation/layer.h"
#include "foundation/nativepath.h"

namespace bv::foundation {

// The errno of a name that is there but is no plain file nor a folder.
inline constexpr int NotRegularFile = ENXIO;

// A descriptor open for reading, or -1 with err (EISDIR for a folder,
// NotRegularFile for anything else that is not a plain file).
int OpenRegularFile(const NativePath& path, int& err);
// The same as a stream; nullptr with err.
std::FILE* OpenRegularStream(const NativePath& path, int& err);

}  // namespace bv::foundation
