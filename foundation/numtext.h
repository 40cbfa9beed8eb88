#pragma once
// Numbers as text in a field width. Results are at most 32 characters and
// never cut below that. Sign rule: a negative number shorter than width gets
// "-" as its first fill character ("- 5", "-05"); with no fill, "-" goes in
// front ("-123" in width 3).
#include <cstdint>
#include <string>

#include "foundation/layer.h"

namespace bv::foundation {

std::string NumText(int64_t n, int width);
std::string ZeroNumText(int64_t n, int width);
// |x| with exactly two decimals and "." as the decimal point.
std::string RealText(double x, int width);
std::string ZeroRealText(double x, int width);

}  // namespace bv::foundation
