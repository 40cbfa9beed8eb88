#pragma once
// The modulus-10 (Luhn) test of giro numbers.
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

// Digits only count (others are skipped); weights 1, 2, 1, 2, ... from the
// rightmost digit, a product above 9 less 9; passes when the sum divides by
// 10. A text without digits passes.
bool CheckDigitOk(std::string_view s);

}  // namespace bv::foundation
