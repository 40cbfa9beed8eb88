#pragma once
// The system-wide lock "OLVIMA" that keeps a second copy of the program away
// from the environment file and the registers: an exclusive flock on
// OLVIMA.lock in $XDG_RUNTIME_DIR, else in the temp folder under a name of its
// own per user. Held from the first call to the end of the process.
#include <string>

// Takes the lock. True only when another copy holds it; any other outcome,
// a lock that cannot be created included, counts as no other copy running.
bool AnotherCopyHoldsLock();
// The lock file in use on this machine for this user.
std::string InstanceLockPath();
// Lets the lock go (for tests; the process end does it otherwise).
void ReleaseInstanceLock();
