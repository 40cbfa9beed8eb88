#pragma once
// The image subcommand:
//   image COURSE --data DIR --out FILE.png|.jpg|.bmp|.svg|.pdf [--scale S]
//         [--dpi N] [--desc-set N] [--text sv|en | --symbols-and-text sv|en]
// draws the course's description sheet as the course image window does and
// writes it to FILE in the kind of its extension (qtprint/courseimagefile.h).
// S is the sheet scale in tenths (1..255, default 12). N (72..1200) is the
// resolution of a picture of pixels (default 96, the window's) or of the
// symbols inside an SVG or PDF drawing (default 600). Exit status: 0 written,
// 1 the course is not in the register or the file could not be written, 2 bad
// usage or unreadable registers. --text writes each control's description in
// words (Swedish or English) over its boxes C to H; --symbols-and-text writes
// it beside the row.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

int ImageCommand(const std::vector<std::string>& args);

inline constexpr const char* ImageUsage =
    "COURSE --data DIR --out FILE.png|.jpg|.bmp|.svg|.pdf [--scale S] [--dpi N] [--desc-set N]\n"
    "           [--text sv|en | --symbols-and-text sv|en] [--print-language sv|en]";
inline constexpr const char* ImageSummary = "draw a course's description sheet into a picture file";

}  // namespace bv::cli
