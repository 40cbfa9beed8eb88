#pragma once
// The system-wide lock "OLVIMA" that keeps a second copy of the program away
// from the environment file and the registers: an exclusive flock on
// OLVIMA.lock in a folder only this user can write, so that no other user
// can hold it or plant it. That folder is $XDG_RUNTIME_DIR, else the folder
// banvimaw32-<uid> in the temp folder, made private (foundation/privatefolder.h).
// Held from the first call to the end of the process.
#include <string>

#include "app/layer.h"

namespace bv::app {

// Takes the lock. True only when another copy holds it; any other outcome,
// a lock that cannot be created included, counts as no other copy running.
bool AnotherCopyHoldsLock();
// Why the last AnotherCopyHoldsLock took no lock because its folder is not
// private (1252), for the user; empty otherwise.
const std::string& InstanceLockRefusal();
// The folder of the lock on this machine for this user.
std::string InstanceLockFolder();
// The lock file in use on this machine for this user.
std::string InstanceLockPath();
// Lets the lock go (for tests; the process end does it otherwise).
void ReleaseInstanceLock();

}  // namespace bv::app
