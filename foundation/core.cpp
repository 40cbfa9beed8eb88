#include "foundation/core.h"

namespace bv::foundation {

Core* Core::current_ = nullptr;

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

Core& Core::MadeForProcess() {
    current_ = new Core;
    return *current_;
}

CoreScope::CoreScope(Core& core) : previous_(Core::current_) {
    Core::current_ = &core;
}

CoreScope::~CoreScope() {
    Core::current_ = previous_;
}

}  // namespace bv::foundation
