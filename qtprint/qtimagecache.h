#pragma once
// The toolkit images of the pictures drawn on one device, one image per
// distinct picture. The PDF writer stores an image once per image object, so
// a description symbol shown in a hundred boxes is one object in the file
// and the file grows with its pages, not with its boxes.
#include <QByteArray>
#include <QHash>
#include <QImage>

#include "printing/engine/picture.h"
#include "qtprint/layer.h"

namespace bv::qtprint {

class QtImageCache {
public:
    // The image of picture, the same object for every equal picture; a null
    // image for an invalid one.
    QImage Of(const Picture& picture);
    int Size() const { return int(images_.size()); }

private:
    QHash<QByteArray, QImage> images_;
    qsizetype bytes_ = 0;
};

}  // namespace bv::qtprint
