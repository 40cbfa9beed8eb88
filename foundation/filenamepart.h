#pragma once
// A file name the program makes from a text (a print title, a document's
// name): one name part that every disk takes, FAT and exFAT sticks and
// Windows shares included. Those refuse : * ? " < > | \ and control
// characters, and "/" would lead into another folder; each becomes "-".
// A dot never begins the name nor follows another dot or a blank (no ".."),
// and the name ends in neither a dot nor a blank, which Windows drops.
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

// The longest part made, in characters (1252: one byte a character).
inline constexpr size_t FileNamePartMax = 100;

// text (1252) made into a name part; fallback when nothing of it is left.
std::string FileNamePart(std::string_view text, std::string_view fallback);
// Whether c is one that a FAT disk or a Windows share refuses in a name.
bool RefusedInFileName(unsigned char c);

}  // namespace bv::foundation
