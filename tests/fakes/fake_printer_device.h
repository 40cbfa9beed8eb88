#pragma once
// A printer device for the tests that records every document it is given:
// its printer, title, pages and the texts drawn on them, with their fonts.
// Its font metrics follow the font's point size, so layouts come out as
// whole numbers a test can state: at size s a character cell is 5 s pixels
// wide and 10 s pixels high, with a descent of 2 s and no external leading.
#include <string>
#include <vector>

#include "printing/engine/device.h"
#include "printing/settings/layer.h"

namespace bv::printing {

struct FakeText {
    int x = 0, y = 0;
    std::string text;
    FontDesc font;
};

// A picture drawn into the rectangle x1..x2-1, y1..y2-1.
struct FakePicture {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0, height = 0;
    bool monochrome = false;
};

struct FakeLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0;
};

struct FakeDocument {
    std::string printer;
    std::string title;
    int pages = 1;
    bool ended = false;
    bool aborted = false;
    std::vector<FakeText> texts;  // in drawing order
    std::vector<FakeLine> lines;
    std::vector<FakePicture> pictures;
    FontDesc fontAtEnd;  // the device's font when the document ended
};

// Everything the devices of one test printed, in order.
struct FakePrintJournal {
    std::vector<FakeDocument> documents;
    int pageWidth = 4800, pageHeight = 6600, resolution = 600;
    bool refuseBegin = false;  // BeginDoc fails, as on a printer that is gone
    int refuseEndOf = 0;       // EndDoc of this document (1-based) fails, as a full disk does

    // The texts of every document, one after the other.
    std::vector<std::string> AllTexts() const {
        std::vector<std::string> all;
        for (const FakeDocument& d : documents)
            for (const FakeText& t : d.texts) all.push_back(t.text);
        return all;
    }
};

class FakePrinterDevice : public PrinterDevice {
public:
    FakePrinterDevice(FakePrintJournal& journal, std::string printer)
        : journal_(journal), printer_(std::move(printer)) {}

    bool BeginDoc(std::string_view title) override {
        if (journal_.refuseBegin || open_) return false;
        FakeDocument d;
        d.printer = printer_;
        d.title = std::string(title);
        journal_.documents.push_back(d);
        docIndex_ = journal_.documents.size() - 1;
        open_ = true;
        aborted_ = false;
        return true;
    }
    bool NewPage() override {
        if (!Doc()) return false;
        ++Doc()->pages;
        return true;
    }
    bool EndDoc() override {
        if (!Doc()) return false;
        Doc()->ended = true;
        Doc()->fontAtEnd = font_;
        open_ = false;
        return journal_.refuseEndOf != int(docIndex_) + 1;
    }
    void Abort() override {
        if (!Doc()) return;
        Doc()->aborted = true;
        open_ = false;
        aborted_ = true;
    }
    bool Printing() const override { return open_; }
    bool Aborted() const override { return aborted_; }

    int PageWidth() const override { return journal_.pageWidth; }
    int PageHeight() const override { return journal_.pageHeight; }
    int ResolutionX() const override { return journal_.resolution; }
    int ResolutionY() const override { return journal_.resolution; }

    void SetFont(const FontDesc& font) override { font_ = font; }
    FontDesc Font() const override { return font_; }
    bool Metrics(DeviceFontMetrics& out) const override {
        out.Height = 10 * font_.Size;
        out.Descent = 2 * font_.Size;
        out.ExternalLeading = 0;
        out.AverageCharWidth = 5 * font_.Size;
        return true;
    }
    DeviceExtent TextExtent(std::string_view text) const override {
        return {int(text.size()) * 5 * font_.Size, 10 * font_.Size};
    }

    void TextOut(int x, int y, std::string_view text) override {
        if (Doc()) Doc()->texts.push_back({x, y, std::string(text), font_});
    }
    void WriteAtPen(std::string_view text) override {
        TextOut(penX_, penY_, text);
        penX_ += TextExtent(text).Width;
    }

    void SetPen(uint32_t, int width) override { penWidth_ = width; }
    int PenWidth() const override { return penWidth_; }
    void MoveTo(int x, int y) override {
        penX_ = x;
        penY_ = y;
    }
    void LineTo(int x, int y) override {
        if (Doc() && penWidth_ > 0) Doc()->lines.push_back({penX_, penY_, x, y, penWidth_});
        MoveTo(x, y);
    }
    int PenX() const override { return penX_; }
    int PenY() const override { return penY_; }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        if (!Doc() || penWidth_ <= 0) return;
        Doc()->lines.push_back({x1, y1, x2, y1, penWidth_});
        Doc()->lines.push_back({x2, y1, x2, y2, penWidth_});
        Doc()->lines.push_back({x2, y2, x1, y2, penWidth_});
        Doc()->lines.push_back({x1, y2, x1, y1, penWidth_});
    }

    void StretchPicture(int x1, int y1, int x2, int y2, const Picture& p) override {
        if (Doc() && x2 > x1 && y2 > y1)
            Doc()->pictures.push_back({x1, y1, x2, y2, p.Width, p.Height, p.Monochrome});
    }

private:
    // The journal's vector may grow while a document is open (another
    // device), so the open document is found by its index.
    FakeDocument* Doc() { return open_ ? &journal_.documents[docIndex_] : nullptr; }

    FakePrintJournal& journal_;
    std::string printer_;
    bool open_ = false;
    size_t docIndex_ = 0;
    bool aborted_ = false;
    FontDesc font_;
    int penWidth_ = 1, penX_ = 0, penY_ = 0;
};

}  // namespace bv::printing
