#include "foundation/checkdigit.h"

namespace bv::foundation {

bool CheckDigitOk(std::string_view s) {
    int sum = 0;
    int weight = 1;
    for (size_t i = s.size(); i-- > 0;) {
        char ch = s[i];
        if (ch < '0' || ch > '9') continue;
        int product = (ch - '0') * weight;
        sum += product > 9 ? product - 9 : product;
        // Swaps 1 and 2. For "18" the 8 counts 8 and the 1 counts 2; the sum 10 passes.
        weight = 3 - weight;
    }
    return sum % 10 == 0;
}

}  // namespace bv::foundation
