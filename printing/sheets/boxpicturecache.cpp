#include "printing/sheets/boxpicturecache.h"

#include "printing/sheets/boxpicture.h"

namespace bv::printing {

namespace {

// Boxes differ only in being box B (wider) or a box with the thick left
// line; every other box makes the same bitmap of the same record.
char BoxKind(int k) {
    if (k == 2) return 'B';
    return BoxHasThickLeftLine(k) ? 'L' : 'O';
}

}  // namespace

const Picture& BoxPictureCache::Of(const Rutb24Rec& rec, int k, int bands) {
    std::string key(reinterpret_cast<const char*>(rec.Bild), sizeof rec.Bild);
    key += BoxKind(k);
    key += char('0' + bands);
    auto it = pictures_.find(key);
    if (it == pictures_.end())
        it = pictures_.emplace(std::move(key), BoxBitmap(rec, k, bands)).first;
    return it->second;
}

}  // namespace bv::printing
