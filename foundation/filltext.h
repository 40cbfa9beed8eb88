#pragma once
// Filling and trimming of text.
#include <string>
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

// n copies of ch; empty for n <= 0.
std::string FillText(char ch, int n);
// s left-aligned and filled on the right with ch up to width; a longer s whole.
std::string PadText(std::string_view s, char ch, int width);
inline std::string PadText(std::string_view s, int width) {
    return PadText(s, ' ', width);
}
// Trailing spaces removed, but never the first character: "   " -> " ".
std::string TrimRightText(std::string_view s);

}  // namespace bv::foundation
