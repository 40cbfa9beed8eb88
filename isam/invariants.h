#pragma once
// Checks of the engine's invariants, made in the builds that look for faults
// (Debug and the sanitized build): a broken one stops the program and says
// where it was seen. Elsewhere they cost nothing. Internal to isam/.
#include <source_location>

#include "isam/layer.h"

namespace bv::isam {

#if defined(BV_ENGINE_CHECKS)
#define ISAM_ASSERT(cond, what) \
    ((cond) ? void(0) : IsamInvariantBroken(what, std::source_location::current()))
#else
// Not evaluated, but compiled: a check cannot rot in the builds without it.
#define ISAM_ASSERT(cond, what) ((void)sizeof(!(cond)), (void)(what))
#endif

// Writes what broke and where to standard error, and aborts.
[[noreturn]] void IsamInvariantBroken(const char* what, std::source_location at);
// Whether this build of the engine makes the checks.
bool IsamChecksOn();

}  // namespace bv::isam
