#include "printing/engine/wraptext.h"

#include <algorithm>

#include "printing/engine/device.h"

namespace bv::printing {

namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view sep) {
    std::vector<std::string_view> out;
    for (;;) {
        const size_t at = text.find(sep);
        out.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return out;
        text.remove_prefix(at + sep.size());
    }
}

// The longest start of word that fits into width, at least one character.
size_t FittingPart(const PrinterDevice& device, std::string_view word, int width) {
    size_t n = 1;
    while (n < word.size() && device.TextExtent(word.substr(0, n + 1)).Width <= width) ++n;
    return n;
}

// Greedy fill of one paragraph: a word goes onto the line when the line with
// it is not wider than width.
void WrapParagraph(const PrinterDevice& device, std::string_view paragraph, int width,
                   LongWords longWords, WrappedText& out) {
    std::string line;
    bool any = false;
    for (std::string_view word : Split(paragraph, " ")) {
        // A word too wide for a line of its own fills whole lines first.
        while (longWords == LongWords::Split && word.size() > 1 &&
               device.TextExtent(word).Width > width) {
            if (any) out.Lines.push_back(line);
            const size_t n = FittingPart(device, word, width);
            out.Lines.emplace_back(word.substr(0, n));
            word.remove_prefix(n);
            line.clear();
            any = false;
        }
        if (word.empty() && any) {
            line += ' ';
            continue;
        }
        std::string tried = any ? line + " " + std::string(word) : std::string(word);
        if (any && device.TextExtent(tried).Width > width) {
            out.Lines.push_back(line);
            tried = std::string(word);
        }
        line = tried;
        any = true;
    }
    out.Lines.push_back(line);
}

}  // namespace

WrappedText WrapText(const PrinterDevice& device, std::string_view text, int width,
                     LongWords longWords) {
    WrappedText out;
    for (std::string_view paragraph : Split(text, "\r\n"))
        WrapParagraph(device, paragraph, width, longWords, out);
    DeviceFontMetrics m;
    const int lineHeight = device.Metrics(m) ? m.Height : device.TextExtent("X").Height;
    for (const std::string& l : out.Lines)
        out.Width = std::max(out.Width, device.TextExtent(l).Width);
    out.Height = lineHeight * int(out.Lines.size());
    return out;
}

}  // namespace bv::printing
