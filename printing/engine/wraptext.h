#pragma once
// Text drawn into a box of a page (a label, a line of the log): lines break
// at CR LF and words wrap at a width, as the device's current font measures
// them. A word wider than the width stands alone on its line and widens the
// block, unless the caller has such words split.
#include <string>
#include <string_view>
#include <vector>

#include "printing/settings/layer.h"

namespace bv::printing {

class PrinterDevice;

struct WrappedText {
    std::vector<std::string> Lines;
    int Width = 0;   // the widest line, device pixels
    int Height = 0;  // lines times the font's cell height, device pixels
};

enum class LongWords { Keep, Split };

// The text wrapped at width pixels in the device's current font. With
// LongWords::Split a word wider than width is cut where the width ends.
WrappedText WrapText(const PrinterDevice& device, std::string_view text, int width,
                     LongWords longWords = LongWords::Keep);

}  // namespace bv::printing
