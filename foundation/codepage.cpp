/*
 * Converts between Windows-1252 and UTF-8 by way of single code points. Bytes outside 0x80..0x9F
 * equal their code points, so one small table serves both directions. Decoding errors travel as
 * U+FFFD, which 1252 lacks and which therefore ends as a question mark.
 */
#include "foundation/codepage.h"

namespace bv::foundation {

namespace {
// 0x80..0x9F; 0 marks the five undefined bytes.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        // Three bytes are enough, as no 1252 character lies above U+FFFF: 0x20AC becomes E2 82 AC.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD when malformed.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    uint8_t b = uint8_t(s[i++]);
    if (b < 0x80) return b;
    int more = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : -1;
    if (more < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three following bytes.
    char32_t c = b & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        // The byte that breaks a sequence is not consumed, so E2 41 gives U+FFFD and then a plain
        // A.
        if (i >= s.size() || (uint8_t(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (uint8_t(s[i++]) & 0x3F);
    }
    return c;
}
}  // namespace

char32_t Cp1252ToUnicode(uint8_t b) {
    if (b < 0x80 || b >= 0xA0) return b;
    char16_t u = kHigh[b - 0x80];
    return u ? u : b;
}

uint8_t UnicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return uint8_t(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] ? kHigh[i] == c : c == char32_t(0x80 + i)) return uint8_t(0x80 + i);
    return '?';
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out += char(UnicodeToCp1252(NextCodePoint(utf8, i)));
    return out;
}

std::u32string CodePointsCp1252Lacks(std::string_view utf8) {
    std::u32string lacked;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        // A real question mark is excluded first, because the result '?' alone cannot tell it from
        // a missing character.
        if (c != U'?' && UnicodeToCp1252(c) == '?' && lacked.find(c) == std::u32string::npos)
            lacked += c;
    }
    return lacked;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() * 2);
    for (char ch : cp1252) AppendUtf8(out, Cp1252ToUnicode(uint8_t(ch)));
    return out;
}

}  // namespace bv::foundation
