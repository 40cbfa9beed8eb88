/*
 * Builds filled, padded and trimmed copies of text, counting widths in bytes.
 */
#include "foundation/filltext.h"

namespace bv::foundation {

std::string FillText(char ch, int n) {
    return n > 0 ? std::string(size_t(n), ch) : std::string();
}

std::string PadText(std::string_view s, char ch, int width) {
    std::string out(s);
    if (int(out.size()) < width) out.append(size_t(width) - out.size(), ch);
    return out;
}

std::string TrimRightText(std::string_view s) {
    // Stopping at one character also keeps an empty text from being indexed.
    size_t n = s.size();
    while (n > 1 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

}  // namespace bv::foundation
