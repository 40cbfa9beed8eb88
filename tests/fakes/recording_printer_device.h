#pragma once
// A printer device for engine tests: a fixed page, resolution and font
// metrics, and a record of every call it gets, so that geometry and
// pagination are checked exactly without a toolkit.
//
// Metrics of a font of point size s (its magnitude): a cell 10 s pixels high
// with a descent of 2 s, an external leading of s (a line is 11 s) and an
// average character width of 5 s; a text is 5 s pixels per character wide.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "printing/engine/device.h"
#include "printing/settings/layer.h"

namespace bv::printing {

struct RecordedText {
    int page = 1, x = 0, y = 0;
    std::string text;
    int size = 0;  // point size of the font, magnitude
    std::string face;
};

struct RecordedLine {
    int page = 1, x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0;
};

struct RecordedPicture {
    int page = 1, x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0, height = 0;
    bool monochrome = false;
    std::vector<uint8_t> bits;  // a monochrome picture's rows, as handed over
};

// What the devices of a test were given, in order.
struct PrintRecord {
    int pageWidth = 4800, pageHeight = 6600, resolution = 600;
    bool refuseBegin = false;
    bool metricsFail = false;

    std::vector<std::string> calls;  // one line per call: name and arguments
    std::string title;
    int pages = 0;  // pages begun
    bool ended = false, aborted = false;
    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    std::vector<RecordedPicture> pictures;
    std::vector<RecordedLine> rectangles;
    // Calls that draw, start or end a page, made after the abort.
    int drawnAfterAbort = 0;

    // The texts of one page, without the blanks a document starts with.
    std::vector<RecordedText> TextsOf(int page) const {
        std::vector<RecordedText> out;
        for (const RecordedText& t : texts)
            if (t.page == page && t.text != "  ") out.push_back(t);
        return out;
    }
    std::vector<RecordedLine> LinesOf(int page) const {
        std::vector<RecordedLine> out;
        for (const RecordedLine& l : lines)
            if (l.page == page) out.push_back(l);
        return out;
    }
    bool HasText(const std::string& s) const {
        for (const RecordedText& t : texts)
            if (t.text == s) return true;
        return false;
    }
};

class RecordingPrinterDevice : public PrinterDevice {
public:
    explicit RecordingPrinterDevice(PrintRecord& r) : r_(r) {}

    bool BeginDoc(std::string_view title) override {
        Log("BeginDoc " + std::string(title));
        if (r_.refuseBegin || open_) return false;
        open_ = true;
        r_.title = std::string(title);
        r_.pages = 1;
        return true;
    }
    bool NewPage() override {
        Log("NewPage");
        if (!Live()) return false;
        ++r_.pages;
        return true;
    }
    bool EndDoc() override {
        Log("EndDoc");
        if (!Live()) return false;
        open_ = false;
        r_.ended = true;
        return true;
    }
    void Abort() override {
        Log("Abort");
        open_ = false;
        aborted_ = r_.aborted = true;
    }
    bool Printing() const override { return open_; }
    bool Aborted() const override { return aborted_; }

    int PageWidth() const override { return r_.pageWidth; }
    int PageHeight() const override { return r_.pageHeight; }
    int ResolutionX() const override { return r_.resolution; }
    int ResolutionY() const override { return r_.resolution; }

    void SetFont(const FontDesc& font) override {
        Log("SetFont " + font.Face + " " + std::to_string(font.Size));
        font_ = font;
    }
    FontDesc Font() const override { return font_; }
    bool Metrics(DeviceFontMetrics& out) const override {
        if (!open_ || r_.metricsFail) return false;
        int s = Size();
        out.Height = 10 * s;
        out.Descent = 2 * s;
        out.ExternalLeading = s;
        out.AverageCharWidth = 5 * s;
        return true;
    }
    DeviceExtent TextExtent(std::string_view text) const override {
        return {int(text.size()) * 5 * Size(), 10 * Size()};
    }

    void TextOut(int x, int y, std::string_view text) override {
        Log("TextOut " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(text));
        if (!Live()) return;
        r_.texts.push_back({r_.pages, x, y, std::string(text), Size(), font_.Face});
    }
    void WriteAtPen(std::string_view text) override {
        TextOut(penX_, penY_, text);
        penX_ += TextExtent(text).Width;
    }

    void SetPen(uint32_t color, int width) override {
        Log("SetPen " + std::to_string(color) + " " + std::to_string(width));
        penWidth_ = width;
    }
    int PenWidth() const override { return penWidth_; }
    void MoveTo(int x, int y) override {
        Log("MoveTo " + std::to_string(x) + " " + std::to_string(y));
        penX_ = x;
        penY_ = y;
    }
    void LineTo(int x, int y) override {
        Log("LineTo " + std::to_string(penX_) + " " + std::to_string(penY_) + " " +
            std::to_string(x) + " " + std::to_string(y));
        if (Live() && penWidth_ > 0) r_.lines.push_back({r_.pages, penX_, penY_, x, y, penWidth_});
        MoveTo(x, y);
    }
    int PenX() const override { return penX_; }
    int PenY() const override { return penY_; }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Log("Rectangle");
        if (Live()) r_.rectangles.push_back({r_.pages, x1, y1, x2, y2, penWidth_});
    }
    void StretchPicture(int x1, int y1, int x2, int y2, const Picture& p) override {
        Log("StretchPicture");
        if (Live())
            r_.pictures.push_back(
                {r_.pages, x1, y1, x2, y2, p.Width, p.Height, p.Monochrome, p.Bits});
    }

private:
    int Size() const { return std::abs(font_.Size); }
    // Whether a drawing call reaches the page; one after the abort is counted.
    bool Live() {
        if (aborted_) ++r_.drawnAfterAbort;
        return open_;
    }
    void Log(std::string line) { r_.calls.push_back(std::move(line)); }

    PrintRecord& r_;
    bool open_ = false, aborted_ = false;
    FontDesc font_;
    int penWidth_ = 1, penX_ = 0, penY_ = 0;
};

}  // namespace bv::printing
