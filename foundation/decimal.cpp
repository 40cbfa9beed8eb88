/*
 * Converts between text and double with from_chars and to_chars, which ignore the process locale.
 */
#include "foundation/decimal.h"

#include <charconv>
#include <cmath>

namespace bv::foundation {

namespace {
bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}
}  // namespace

bool DecimalNumber(std::string_view text, double& value) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars takes no "+"; a sign may not be followed by another.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    if (text.empty()) return false;
    double v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v, std::chars_format::general);
    // Stopping short of end means trailing characters, as in "12abc". from_chars also accepts
    // "inf" and "nan", which isfinite refuses. On failure value keeps its old content.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return false;
    value = v;
    return true;
}

std::string FixedDecimals(double x, int decimals) {
    // The largest double has 309 digits before the point, so 80 decimals still fit; a result too
    // long gives an empty string.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) return {};
    return std::string(buf, r.ptr);
}

}  // namespace bv::foundation
