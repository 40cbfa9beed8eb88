/*
 * Formats integers and reals right-aligned in a field: each public function passes the digits of
 * the absolute value and the sign separately to Align, which places both.
 */
#include "foundation/numtext.h"

#include <cmath>

#include "foundation/decimal.h"

namespace bv::foundation {

namespace {
constexpr int kMaxText = 32;

// digits right-aligned in width with fill, and the sign rule applied.
std::string Align(std::string digits, bool negative, int width, char fill) {
    if (width > kMaxText) width = kMaxText;
    std::string out;
    if (int(digits.size()) < width) {
        // Reached only with room for at least one fill character, which the sign can replace: -7
        // in width 4 with zeros gives "-007".
        out.assign(size_t(width) - digits.size(), fill);
        out += digits;
        if (negative) out[0] = '-';
    } else {
        out = negative ? "-" + digits : digits;
    }
    if (out.size() > size_t(kMaxText)) out.resize(kMaxText);
    return out;
}

std::string Digits(int64_t n) {
    // Negating as unsigned also handles the lowest int64_t, whose positive value would overflow.
    uint64_t u = n < 0 ? uint64_t(0) - uint64_t(n) : uint64_t(n);
    return std::to_string(u);
}

std::string Decimals(double x) {
    return FixedDecimals(std::fabs(x), 2);
}
}  // namespace

std::string NumText(int64_t n, int width) {
    return Align(Digits(n), n < 0, width, ' ');
}
std::string ZeroNumText(int64_t n, int width) {
    return Align(Digits(n), n < 0, width, '0');
}
std::string RealText(double x, int width) {
    return Align(Decimals(x), x < 0, width, ' ');
}
std::string ZeroRealText(double x, int width) {
    return Align(Decimals(x), x < 0, width, '0');
}

}  // namespace bv::foundation
