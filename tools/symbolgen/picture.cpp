/*
 * Turns a description picture from dots into its 432 coded bytes and on into 27 text lines, and
 * back again. Both directions find a byte through ByteIndex and use the same line formula, so a
 * change to the layout must be made in both or files already written no longer read back.
 */
#include "tools/symbolgen/picture.h"

#include <charconv>

namespace bv::symbolgen {

void Picture::SetLeftEdge() {
    for (int r = 0; r < PicRows; ++r) Set(0, r);
}

void Picture::SetTopEdge() {
    for (int c = 0; c < PicCols; ++c) Set(c, 0);
}

namespace {

int ByteIndex(int band, int strip, int col) {
    return 144 * band + 48 * strip + col;
}

}  // namespace

Bild EncodeBild(const Picture& pic) {
    Bild bild{};
    for (int b = 0; b < 3; ++b)
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < PicCols; ++c) {
                uint8_t byte = 0;
                // Dot row 29 lies in band 1, strip 0 at k = 5, so it sets bit 0x04.
                for (int k = 0; k < 8; ++k)
                    if (pic.At(c, 24 * b + 8 * s + k)) byte |= uint8_t(0x80 >> k);
                bild[ByteIndex(b, s, c)] = byte;
            }
    return bild;
}

Picture DecodeBild(const Bild& bild) {
    Picture pic;
    for (int b = 0; b < 3; ++b)
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < PicCols; ++c) {
                const uint8_t byte = bild[ByteIndex(b, s, c)];
                for (int k = 0; k < 8; ++k)
                    if (byte & (0x80 >> k)) pic.Set(c, 24 * b + 8 * s + k);
            }
    return pic;
}

std::vector<std::string> BildToLines(const Bild& bild) {
    std::vector<std::string> lines;
    for (int i = 0; i < BildLines; ++i) {
        const int first = ByteIndex(i / 9, i % 3, 16 * ((i / 3) % 3));
        std::string line;
        for (int m = 0; m < 16; ++m) {
            if (m) line += ',';
            line += std::to_string(bild[first + m]);
        }
        lines.push_back(line);
    }
    return lines;
}

bool LinesToBild(const std::vector<std::string>& lines, Bild& bild) {
    if (lines.size() != BildLines) return false;
    for (int i = 0; i < BildLines; ++i) {
        const int first = ByteIndex(i / 9, i % 3, 16 * ((i / 3) % 3));
        const std::string& line = lines[i];
        size_t pos = 0;
        for (int m = 0; m < 16; ++m) {
            const size_t end = line.find(',', pos);
            const std::string_view field =
                std::string_view(line).substr(pos, end == std::string::npos ? end : end - pos);
            int value = -1;
            auto [p, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
            // The number must fill its whole field: an empty field, a blank or a plus sign fails.
            // When false is returned, bild may already be partly overwritten.
            if (ec != std::errc() || p != field.data() + field.size() || value < 0 || value > 255)
                return false;
            bild[first + m] = uint8_t(value);
            // Fields 0 to 14 need a comma after them, and the last must have none, so exactly 16
            // numbers pass.
            if (m < 15) {
                if (end == std::string::npos) return false;
                pos = end + 1;
            } else if (end != std::string::npos) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace bv::symbolgen
