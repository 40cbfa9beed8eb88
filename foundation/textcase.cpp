/*
 * Converts case through two 256-entry tables built at compile time, one lookup per byte and
 * independent of the locale. The text functions work on a copy and keep its length.
 */
#include "foundation/textcase.h"

#include <array>

namespace bv::foundation {

namespace {
struct CaseTables {
    std::array<uint8_t, 256> Upper, Lower;
};

constexpr CaseTables MakeTables() {
    CaseTables t{};
    // Each byte starts as its own counterpart, so whatever is not set below passes unchanged.
    for (int c = 0; c < 256; ++c) t.Upper[c] = t.Lower[c] = uint8_t(c);
    for (int c = 'a'; c <= 'z'; ++c) {
        t.Upper[c] = uint8_t(c - 32);
        t.Lower[c - 32] = uint8_t(c);
    }
    // Accented vowels Swedish does not keep fold to the bare capital.
    for (int c : {224, 225, 226}) t.Upper[c] = 'A';
    // Only Upper is set, so the mark is lost for good: è becomes E, and E lowers to e.
    for (int c : {232, 234, 235}) t.Upper[c] = 'E';
    for (int c : {236, 237, 238, 239}) t.Upper[c] = 'I';
    for (int c : {242, 243, 244}) t.Upper[c] = 'O';
    for (int c : {249, 250, 251}) t.Upper[c] = 'U';
    // Set singly, since 255 - 32 is 223, which is ß.
    t.Upper[255] = 'Y';
    // The letters that keep their mark in both directions (ä å æ ç é ñ ö ü).
    for (int c : {228, 229, 230, 231, 233, 241, 246, 252}) {
        // ä is 228 and Ä 196.
        t.Upper[c] = uint8_t(c - 32);
        t.Lower[c - 32] = uint8_t(c);
    }
    return t;
}

constexpr CaseTables kCase = MakeTables();

bool IsWordSeparator(char ch) {
    return ch == ' ' || ch == ',' || ch == '-' || ch == '.' || ch == '/';
}
}  // namespace

uint8_t UpperChar(uint8_t ch) {
    return kCase.Upper[ch];
}
uint8_t LowerChar(uint8_t ch) {
    return kCase.Lower[ch];
}

std::string UpperText(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = UpperChar(ch);
    return out;
}

std::string LowerText(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = LowerChar(ch);
    return out;
}

std::string CapitalWords(std::string_view s) {
    // Raising everything first leaves only the letters inside words to lower. Folding applies here
    // too: "adèle" becomes "Adele".
    std::string out = UpperText(s);
    for (size_t i = 1; i < out.size(); ++i)
        if (!IsWordSeparator(out[i - 1])) out[i] = LowerChar(out[i]);
    return out;
}

}  // namespace bv::foundation
