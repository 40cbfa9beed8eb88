#pragma once
// A surface of the printer device interface that is one document of one
// page, drawn by a painter of its own on a paint device, in display pixels
// (96 per inch): the picture of QtImageDevice and the drawings of
// QtDrawingDevice. A subclass names what is painted on and what happens at
// the start and the end of the document.
#include <QPaintDevice>
#include <QPainter>

#include "qtprint/layer.h"
#include "qtprint/qtpaintingdevice.h"

namespace bv::qtprint {

class QtOnePageDevice : public QtPaintingDevice {
public:
    ~QtOnePageDevice() override;

    bool BeginDoc(std::string_view title) override;
    bool NewPage() override { return false; }  // one page
    bool EndDoc() override;
    void Abort() override;
    bool Aborted() const override { return aborted_; }

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    int ResolutionX() const override { return Dpi; }
    int ResolutionY() const override { return Dpi; }

    static constexpr int Dpi = 96;

protected:
    QtOnePageDevice(int width, int height);
    // What is painted on; null when there is nothing to paint on.
    virtual QPaintDevice* Surface() = 0;
    // Before the painter begins, and once it has (to set it up).
    virtual void Starting() {}
    virtual void Started(QPainter&) {}
    // Once the painter has ended, the drawing whole or aborted.
    virtual void Ended(bool aborted) { (void)aborted; }

private:
    int width_, height_;
    QPainter painter_;
    bool aborted_ = false;
};

}  // namespace bv::qtprint
