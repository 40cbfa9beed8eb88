#include "foundation/core.h"

namespace {

// The one writable global of the core libraries: which core is current.
// Null until a scope installs one or the first use outside any scope makes
// the process's own, which lives to the end.
Core* current = nullptr;

}  // namespace

Core::~Core() {
    Clear();
}

void Core::Clear() {
    CoreScope self(*this);
    // A part reached on another's way out is made again; it goes in the
    // next pass.
    for (bool any = true; any;) {
        any = false;
        for (std::unique_ptr<PartBase>& p : parts_) {
            if (!p) continue;
            p.reset();
            any = true;
        }
    }
}

Core& CurrentCore() {
    if (!current) current = new Core;
    return *current;
}

CoreScope::CoreScope(Core& core) : previous_(current) {
    current = &core;
}

CoreScope::~CoreScope() {
    current = previous_;
}
