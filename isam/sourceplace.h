#pragma once
// Where in the source a fault or a broken invariant was seen. The file and
// line built-ins, taken as default arguments, name the caller's place, as
// std::source_location does; that one needs a built-in the fuzzing build's
// compiler (clang 14) lacks.
#include <cstdint>

#include "isam/layer.h"

namespace bv::isam {

struct SourcePlace {
    const char* File;
    uint32_t Line;
    static constexpr SourcePlace Here(const char* file = __builtin_FILE(),
                                      uint32_t line = __builtin_LINE()) {
        return {file, line};
    }
};

}  // namespace bv::isam
