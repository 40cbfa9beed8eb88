#include "import/export/exportlines.h"

#include <algorithm>

#include "foundation/textcase.h"

namespace bv::import {

namespace {

std::string Number(long v) {
    return std::to_string(v);
}

// A field the import's field splitting and cleaning gives back unchanged.
bool FieldFaithful(std::string_view text) {
    for (char ch : text)
        if (ch == ',' || uint8_t(ch) < 32 || uint8_t(ch) == 255) return false;
    return text.empty() || text.back() != ' ' || text.find_first_not_of(' ') == std::string::npos;
}

// A field the import also upper-cases: it must be upper case already.
bool UpperFaithful(std::string_view text) {
    return FieldFaithful(text) && UpperText(text) == text;
}

int CodesListed(const TrackRec& t) {
    return std::clamp<int>(t.Antal, 0, MaxCourseControls);
}

template <size_t N>
std::string PictureLine(const uint8_t (&bytes)[N], size_t from, size_t count) {
    std::string line;
    for (size_t m = 0; m < count; ++m) {
        if (m) line += ',';
        line += Number(bytes[from + m]);
    }
    return line;
}

}  // namespace

std::string ExportKontrLine(const KontrRec& k) {
    std::string line = k.KodNr.Str();
    for (const auto& r : k.R) (line += ',') += r.Str();
    return line + "," + Number(k.posX) + "," + Number(k.posY);
}

std::string ExportTrackLine(const TrackRec& t) {
    std::string line = t.Bana.Str() + "," + Number(t.BanSize[0]) + "," + Number(t.Rise);
    for (int i = 0; i < CodesListed(t); ++i) (line += ',') += t.KodNr[i].Str();
    return line;
}

// Line 1 + i holds 16 bytes of band (i-1)/9, strip (i-1)%3, from column
// 16 * ((i-1)/3 % 3), as the import reads them.
std::vector<std::string> ExportDescLines(const Rutb24Rec& d) {
    std::vector<std::string> lines{d.Sokord.Str() + "," + d.Text.Str() + "," + Number(d.Ruta)};
    for (int i = 1; i < 28; ++i) {
        const int band = (i - 1) / 9, strip = (i - 1) % 3, c0 = 16 * ((i - 1) / 3 % 3);
        lines.push_back(PictureLine(d.Bild[band][strip], size_t(c0), 16));
    }
    return lines;
}

// Line 1 + i holds row (i-1)%3 from column 14 * ((i-1)/3), up to column 40.
std::vector<std::string> ExportDescLines(const RutbRec& d) {
    std::vector<std::string> lines{d.Sokord.Str() + "," + d.Text.Str() + "," + Number(d.Ruta)};
    for (int i = 1; i < 10; ++i) {
        const int row = (i - 1) % 3, c0 = 14 * ((i - 1) / 3);
        lines.push_back(PictureLine(d.Bild[row], size_t(c0), size_t(std::min(14, 40 - c0))));
    }
    return lines;
}

bool Faithful(const KontrRec& k) {
    // A code of one or two characters beginning with a digit would be padded.
    const std::string code = k.KodNr.Str();
    if (!UpperFaithful(code) ||
        (code.size() < 3 && !code.empty() && code[0] >= '0' && code[0] <= '9'))
        return false;
    return std::all_of(std::begin(k.R), std::end(k.R),
                       [](const auto& r) { return UpperFaithful(r.View()); });
}

bool Faithful(const TrackRec& t) {
    if (!UpperFaithful(t.Bana.View())) return false;
    for (int i = 0; i < CodesListed(t); ++i) {
        const std::string code = t.KodNr[i].Str();
        // An empty code ends the list the import reads.
        if (code.empty() || !UpperFaithful(code)) return false;
        if (code.size() < 3 && code[0] >= '0' && code[0] <= '9') return false;
    }
    return t.Antal >= 0 && t.Antal <= MaxCourseControls;
}

template <class Desc>
bool DescFaithful(const Desc& d) {
    return UpperFaithful(d.Sokord.View()) && FieldFaithful(d.Text.View());
}

bool Faithful(const Rutb24Rec& d) {
    return DescFaithful(d);
}

bool Faithful(const RutbRec& d) {
    return DescFaithful(d);
}

}  // namespace bv::import
