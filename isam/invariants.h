#pragma once
// Checks of the engine's invariants, made in the builds that look for faults
// (Debug and the sanitized build): a broken one stops the program and says
// where it was seen. Elsewhere they cost nothing. Internal to isam/.

#include "isam/layer.h"
#include "isam/sourceplace.h"

namespace bv::isam {

#if defined(BV_ENGINE_CHECKS)
#define ISAM_ASSERT(cond, what) ((cond) ? void(0) : IsamInvariantBroken(what, SourcePlace::Here()))
#else
// Not evaluated, but compiled: a check cannot rot in the builds without it.
#define ISAM_ASSERT(cond, what) ((void)sizeof(!(cond)), (void)(what))
#endif

// Writes what broke and where to standard error, and aborts.
[[noreturn]] void IsamInvariantBroken(const char* what, SourcePlace at);
// Whether this build of the engine makes the checks.
bool IsamChecksOn();

}  // namespace bv::isam
