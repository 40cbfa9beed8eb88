#pragma once
// A folder only this user can write, for files another user must not plant,
// replace or hold (a lock, staged downloads): made with mode 0700 when it is
// missing, and taken only when lstat finds a folder itself (no link), owned
// by this user, with mode 0700. Anything else is refused, never repaired: a
// folder someone else set up is not ours to change.
#include <string>

#include "foundation/layer.h"
#include "foundation/nativepath.h"

namespace bv::foundation {

// True when folder is (now) private; else false and why (1252) tells what is
// wrong, naming the folder.
bool MakePrivateFolder(const NativePath& folder, std::string& why);

}  // namespace bv::foundation
