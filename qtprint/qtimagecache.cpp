#include "qtprint/qtimagecache.h"

#include "qtprint/qtpaintingdevice.h"

namespace bv::qtprint {

namespace {

// Pictures larger than this (photographs among the closing pictures) are
// drawn once or twice at most and are not kept; the cache as a whole is
// emptied when it holds more than its limit, so that memory stays flat over
// a long job.
constexpr qsizetype LargestKept = 64 * 1024;
constexpr qsizetype CacheLimit = 16 * 1024 * 1024;

QByteArray KeyOf(const Picture& p) {
    QByteArray key;
    const int head[3] = {p.Width, p.Height, p.Monochrome ? 1 : 0};
    key.append(reinterpret_cast<const char*>(head), sizeof head);
    if (p.Monochrome)
        key.append(reinterpret_cast<const char*>(p.Bits.data()), qsizetype(p.Bits.size()));
    else
        key.append(reinterpret_cast<const char*>(p.Pixels.data()),
                   qsizetype(p.Pixels.size() * sizeof(uint32_t)));
    return key;
}

qsizetype DataBytes(const Picture& p) {
    return qsizetype(p.Monochrome ? p.Bits.size() : p.Pixels.size() * sizeof(uint32_t));
}

}  // namespace

QImage QtImageCache::Of(const Picture& picture) {
    if (!picture.Valid() || DataBytes(picture) > LargestKept) return ToQImage(picture);
    QByteArray key = KeyOf(picture);
    auto found = images_.constFind(key);
    if (found != images_.constEnd()) return *found;
    if (bytes_ > CacheLimit) {
        images_.clear();
        bytes_ = 0;
    }
    QImage img = ToQImage(picture);
    bytes_ += key.size() + img.sizeInBytes();
    images_.insert(std::move(key), img);
    return img;
}

}  // namespace bv::qtprint
