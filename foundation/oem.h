#pragma once
// Repair of texts that hold letters of the OEM code page 850 (from old files
// and import lines). Nothing is ever written in code page 850.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

// The 1252 byte for an 850 byte. Bytes below 128 are unchanged; the line and
// block graphics 1252 lacks become '+', '-', '|' or '#', dotless i 'i' and the
// double low line '_'.
uint8_t OemToAnsiChar(uint8_t oem);

// True when s holds one of the first `count` OEM letters of
// Å Ä Ö å ä ö É é Ü ü Æ æ (0x8F 0x8E 0x99 0x86 0x84 0x94 0x90 0x82 0x9A 0x81 0x92 0x91).
bool HasOemLetter(std::string_view s, int count = 12);
// True when s holds one of the six Swedish OEM letters Å Ä Ö å ä ö.
inline bool HasSwedishOemLetter(std::string_view s) {
    return HasOemLetter(s, 6);
}

// When s holds any of the twelve OEM letters, the whole text converted from
// code page 850 to 1252; otherwise s unchanged. A text that also holds one of
// å ä ö Ö é ü æ Æ in 1252 is a mixed text: only its OEM letters convert.
std::string OemToAnsiText(std::string_view s);

}  // namespace bv::foundation
