/*
 * Ends the process with a message when an engine invariant fails, and tells whether this build
 * evaluates such checks.
 */
#include "isam/invariants.h"

#include <cstdio>
#include <cstdlib>

namespace bv::isam {

void IsamInvariantBroken(const char* what, SourcePlace at) {
    std::fprintf(stderr, "%s:%u: engine invariant broken: %s\n", at.File, unsigned(at.Line), what);
    std::abort();
}

bool IsamChecksOn() {
#if defined(BV_ENGINE_CHECKS)
    return true;
#else
    return false;
#endif
}

}  // namespace bv::isam
