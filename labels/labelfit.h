#pragma once
// A text fitted into a box of the label surface: the fonts of the label
// setting are tried large, medium, small, then each at half its point size,
// and the text is drawn in the first whose block is neither wider nor higher
// than the box, the block centred in the box. A text that fits none is drawn
// in the last from the box's top-left corner and may run over its edges.
// Nothing is clipped; nothing is drawn once the job was cancelled.
#include <string_view>

#include "labels/labelprint.h"
#include "labels/layer.h"

namespace bv::labels {

enum class FitAlign { Left, Right };

struct FitBox {
    LabelRect Rect;
    // Words wrap at the box's width; otherwise lines break only at CR LF.
    bool Wrap = true;
    // Right: each line ends at the box's right edge.
    FitAlign Align = FitAlign::Left;
};

void DrawFitted(std::string_view text, const FitBox& box);

}  // namespace bv::labels
