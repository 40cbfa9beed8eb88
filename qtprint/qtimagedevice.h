#pragma once
// A picture as a drawing surface of the printer device interface: a white
// image, one document of one page. Whoever draws on it works in pixels of
// display resolution (96 per inch, so that font heights in display pixels are
// pixels of the picture); at a higher resolution the image has as many more
// pixels and the drawing is scaled into them, so that the same drawing comes
// out finer, never larger. The course image draws on it; the window shows it
// and saves it, the command line saves it at the resolution asked for.
#include <QImage>
#include <QString>

#include "qtprint/layer.h"
#include "qtprint/qtonepagedevice.h"

namespace bv::qtprint {

class QtImageDevice : public QtOnePageDevice {
public:
    // A surface of width x height display pixels, drawn at dpi.
    QtImageDevice(int width, int height, int dpi = Dpi);

    // The picture drawn so far (whole once the document ended), marked with
    // its resolution once the document ended; null when one of its size could
    // not be had.
    const QImage& Image() const { return image_; }

protected:
    QPaintDevice* Surface() override { return image_.isNull() ? nullptr : &image_; }
    void Starting() override;
    void Started(QPainter& painter) override;
    void Ended(bool aborted) override;

private:
    int dpi_;
    QImage image_;
};

// The encodings a saved picture may take, by the file name's extension: the
// pictures of pixels and the drawings (Svg, Pdf), whose texts stay texts.
enum class PictureFormat { Unknown, Png, Jpeg, Bmp, Svg, Pdf };
PictureFormat PictureFormatOf(const QString& path);
inline bool IsDrawingFormat(PictureFormat f) {
    return f == PictureFormat::Svg || f == PictureFormat::Pdf;
}
// The message (Swedish, for the user) for a name of no known picture format.
QString UnknownPictureFormatText();
// Writes image to path in the pixel format of its extension (PNG compressed,
// a picture of greys only stored as one). False with the reason (Swedish,
// for the user) when the extension is none of .png, .jpg, .jpeg and .bmp or
// the file could not be written; nothing is left behind then.
bool SavePicture(const QImage& image, const QString& path, QString& error);
// Puts bytes, a whole picture file, in path's place. False with the reason
// (Swedish, for the user); the file that was there stays then.
bool ReplacePictureFile(const QByteArray& bytes, const QString& path, QString& error);

}  // namespace bv::qtprint
