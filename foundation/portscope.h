#pragma once
// A port installed for a scope: the constructor installs it, the destructor
// puts back the one that was installed before, also when the scope is left
// early (a failed test assertion, an early return). Scopes nest; each port's
// header names its scope (MessageBoxPortScope, IsamFilesScope, ...).
#include "foundation/layer.h"

namespace bv::foundation {

template <class Port, void (*Set)(Port*), Port* (*Get)()>
class PortScope {
public:
    explicit PortScope(Port* port) : saved_(Get()) { Set(port); }
    ~PortScope() { Set(saved_); }
    PortScope(const PortScope&) = delete;
    PortScope& operator=(const PortScope&) = delete;

private:
    Port* saved_;
};

}  // namespace bv::foundation
