#pragma once
// Swedish-aware case conversion of 1252 text. Upper-casing folds the accented
// vowels the Swedish alphabet does not keep (à á â -> A, è ê ë -> E, ...) and
// keeps Ä Å Æ Ç É Ñ Ö Ü as letters of their own; lower-casing lowers only A-Z
// and those eight. ã õ ø ý are never changed.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

uint8_t UpperChar(uint8_t ch);
uint8_t LowerChar(uint8_t ch);
inline char UpperChar(char ch) {
    return char(UpperChar(uint8_t(ch)));
}
inline char LowerChar(char ch) {
    return char(LowerChar(uint8_t(ch)));
}

std::string UpperText(std::string_view s);
std::string LowerText(std::string_view s);
// Every word capitalized: "NILS-ERIK" -> "Nils-Erik". Words are separated by
// space, ",", "-", "." and "/".
std::string CapitalWords(std::string_view s);

}  // namespace bv::foundation
