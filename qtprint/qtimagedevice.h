#pragma once
// A picture as a drawing surface of the printer device interface: a white
// image of a given size at display resolution (96 pixels per inch, so that
// font heights in display pixels are pixels of the picture), one document of
// one page. The course image draws on it; the window shows it and saves it.
#include <QImage>
#include <QPainter>
#include <QString>

#include "qtprint/qtpaintingdevice.h"

class QtImageDevice : public QtPaintingDevice {
public:
    QtImageDevice(int width, int height);
    ~QtImageDevice() override;

    // The picture drawn so far (whole once the document ended).
    const QImage& Image() const { return image_; }

    bool BeginDoc(std::string_view title) override;
    bool NewPage() override { return false; }  // a picture has one page
    bool EndDoc() override;
    void Abort() override;
    bool Aborted() const override { return aborted_; }

    int PageWidth() const override { return image_.width(); }
    int PageHeight() const override { return image_.height(); }
    int ResolutionX() const override { return Dpi; }
    int ResolutionY() const override { return Dpi; }

    static constexpr int Dpi = 96;

private:
    QImage image_;
    QPainter painter_;
    bool aborted_ = false;
};

// The encodings a saved picture may take, by the file name's extension.
enum class PictureFormat { Unknown, Png, Jpeg, Bmp };
PictureFormat PictureFormatOf(const QString& path);
// Writes image to path in the format of its extension. False with the reason
// (Swedish, for the user) when the extension is none of .png, .jpg, .jpeg and
// .bmp or the file could not be written; nothing is left behind then.
bool SavePicture(const QImage& image, const QString& path, QString& error);
