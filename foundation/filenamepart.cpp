/*
 * Builds the name one character at a time, judging dots and blanks by what has already been
 * written rather than by the source text.
 */
#include "foundation/filenamepart.h"

#include <cstring>

namespace bv::foundation {

bool RefusedInFileName(unsigned char c) {
    return c < 0x20 || c == 0x7F || (c != 0 && std::strchr(":*?\"<>|\\/", c) != nullptr);
}

std::string FileNamePart(std::string_view text, std::string_view fallback) {
    std::string part;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '.' && (part.empty() || part.back() == '.' || part.back() == ' ')) continue;
        if (c == ' ' && part.empty()) continue;
        part += RefusedInFileName(c) ? '-' : ch;
        // Cutting at the limit can leave a dot or blank last, so the trimming loop must come after
        // this one.
        if (part.size() == FileNamePartMax) break;
    }
    while (!part.empty() && (part.back() == '.' || part.back() == ' ')) part.pop_back();
    return part.empty() ? std::string(fallback) : part;
}

}  // namespace bv::foundation
