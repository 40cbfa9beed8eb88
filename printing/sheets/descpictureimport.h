#pragma once
// A description picture taken from a picture file (PNG, JPEG, SVG and what
// else the picture reader knows): the file's picture is fitted into the 48 x
// 72 dots with its proportions kept, centred on white, and every dot whose
// share of darkness reaches the threshold is set.
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/nativepath.h"
#include "printing/engine/picture.h"
#include "printing/settings/layer.h"
#include "registers/records.h"

namespace bv::printing {

// The darkness (0 white .. 255 black) of picture fitted into width x height
// dots, row by row from the top: each dot the mean of the pixels it covers,
// or of the pixel under its middle when it covers less than one.
std::vector<uint8_t> FittedDarkness(const Picture& picture, int width, int height);

// A picture file read once and fitted into the dots of a description, so
// that the threshold can be tried again and again on it.
class PictureDots {
public:
    // Reads the file at path; false, and nothing kept, when it is no picture
    // the reader knows.
    bool Load(const NativePath& path);
    bool Loaded() const { return !darkness_.empty(); }
    // r's picture: the dots at least threshold dark.
    void Apply(int threshold, Rutb24Rec& r) const;

private:
    std::vector<uint8_t> darkness_;
};

// The threshold the description dialog starts with: half dark.
inline constexpr int DefaultDotThreshold = 128;

}  // namespace bv::printing
