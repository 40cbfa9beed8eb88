#pragma once
// The program's texts are Windows-1252 bytes, as in its files. Source files are
// UTF-8: every literal text passes through Cp() (or the _cp suffix), the one
// place where UTF-8 becomes 1252. The toolkit boundary converts with
// Cp1252ToUtf8 / Utf8ToCp1252.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

// The Unicode code point of a 1252 byte. The five bytes 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as
// the Windows conversion does, so that every byte survives a round trip.
char32_t Cp1252ToUnicode(uint8_t b);
// The 1252 byte of a code point; '?' when 1252 has none.
uint8_t UnicodeToCp1252(char32_t c);

// UTF-8 to 1252. A malformed sequence gives '?' per byte.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);
// The code points of utf8 that Utf8ToCp1252 turns into '?' because 1252 has
// no byte for them, each once, in the order they first occur.
std::u32string CodePointsCp1252Lacks(std::string_view utf8);

// A literal text of the program, written in UTF-8 in the source.
inline std::string Cp(std::string_view utf8) {
    return Utf8ToCp1252(utf8);
}
inline std::string operator""_cp(const char* s, size_t n) {
    return Utf8ToCp1252({s, n});
}

}  // namespace bv::foundation
