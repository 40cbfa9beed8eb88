#pragma once
// The foundation's names are in bv::foundation. It is the lowest layer and
// sees no other; every layer's layer.h makes the foundation's names visible
// inside that layer's namespace.
namespace bv::foundation {}
