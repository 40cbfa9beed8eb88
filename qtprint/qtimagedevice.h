#pragma once
// A picture as a drawing surface of the printer device interface: a white
// image of a given size at display resolution (96 pixels per inch, so that
// font heights in display pixels are pixels of the picture), one document of
// one page. The course image draws on it; the window shows it and saves it.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

#include "printing/device.h"

class QtImageDevice : public PrinterDevice {
public:
    QtImageDevice(int width, int height);
    ~QtImageDevice() override;

    // The picture drawn so far (whole once the document ended).
    const QImage& Image() const { return image_; }

    bool BeginDoc(std::string_view title) override;
    bool NewPage() override { return false; }  // a picture has one page
    bool EndDoc() override;
    void Abort() override;
    bool Printing() const override { return painter_.isActive(); }
    bool Aborted() const override { return aborted_; }

    int PageWidth() const override { return image_.width(); }
    int PageHeight() const override { return image_.height(); }
    int ResolutionX() const override { return Dpi; }
    int ResolutionY() const override { return Dpi; }

    void SetFont(const FontDesc& font) override;
    FontDesc Font() const override { return font_; }
    bool Metrics(DeviceFontMetrics& out) const override;
    DeviceExtent TextExtent(std::string_view text) const override;
    void TextOut(int x, int y, std::string_view text) override;
    void WriteAtPen(std::string_view text) override;

    void SetPen(uint32_t color, int width) override;
    int PenWidth() const override { return penWidth_; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    int PenX() const override { return penX_; }
    int PenY() const override { return penY_; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void StretchPicture(int x1, int y1, int x2, int y2, const Picture& picture) override;

    static constexpr int Dpi = 96;

private:
    QImage image_;
    QPainter painter_;
    bool aborted_ = false;
    FontDesc font_;
    QFont qfont_;
    uint32_t penColor_ = 0;
    int penWidth_ = 1;
    int penX_ = 0, penY_ = 0;
};

// The encodings a saved picture may take, by the file name's extension.
enum class PictureFormat { Unknown, Png, Jpeg, Bmp };
PictureFormat PictureFormatOf(const QString& path);
// Writes image to path in the format of its extension. False with the reason
// (Swedish, for the user) when the extension is none of .png, .jpg, .jpeg and
// .bmp or the file could not be written; nothing is left behind then.
bool SavePicture(const QImage& image, const QString& path, QString& error);
