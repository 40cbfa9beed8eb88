#pragma once
// Decimal numbers in files. The text is read with "." as the decimal point
// whatever the process locale says: a Swedish desktop's LC_NUMERIC makes the
// C library's strtod and printf use ",", and a file's number must not change
// its meaning with the machine it is read on.
#include <string>
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

// The whole text, blanks around it allowed, as a finite decimal number
// ("12", "-3.5", "+2.4e3"); false for anything else, the empty text included.
bool DecimalNumber(std::string_view text, double& value);
// x with exactly decimals digits after ".", rounded to nearest.
std::string FixedDecimals(double x, int decimals);

}  // namespace bv::foundation
