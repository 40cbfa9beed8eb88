#pragma once
// The box bitmaps of one job, each made once: a sheet shows the same few
// description pictures in many boxes, and making a bitmap dot by dot costs
// more than drawing it. The key is what the bitmap is made of (the dots of
// the record, the kind of box and the bands), so a changed record or a frame
// template with the same dots is found as well.
#include <string>
#include <unordered_map>

#include "printing/engine/picture.h"
#include "printing/settings/layer.h"
#include "registers/records.h"

namespace bv::printing {

class BoxPictureCache {
public:
    // The bitmap BoxBitmap(rec, k, bands) makes; the reference stays valid
    // until Clear.
    const Picture& Of(const Rutb24Rec& rec, int k, int bands);
    void Clear() { pictures_.clear(); }
    int Size() const { return int(pictures_.size()); }

private:
    std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace bv::printing
