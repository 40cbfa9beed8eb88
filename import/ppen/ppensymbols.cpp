/*
 * Forms the eight box texts of a control from its descriptions. ControlRow has PlainRow fill the
 * row from the kind, the code and an instruction line, then lays symbols and texts into columns C
 * to H on top of it. What finds no box goes to LeftOut as pointers into the control passed in,
 * which must outlive the row.
 */
#include "import/ppen/ppensymbols.h"

#include "foundation/textcase.h"
#include "import/xml/plainrow.h"

namespace bv::import {

namespace {

constexpr std::string_view ControlSuffix = "CONTROL";

// Whether text reads as a symbol's number ("1.5", "2.10").
bool LooksLikeSymbolNumber(std::string_view text) {
    const size_t dot = text.find('.');
    auto digits = [](std::string_view s) {
        // An empty part is no number, so ".5" and "5." fail, as does "2.1.3", whose second part
        // holds a dot.
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dot != std::string_view::npos && digits(text.substr(0, dot)) &&
           digits(text.substr(dot + 1));
}

}  // namespace

std::string DescriptionText(std::string_view text) {
    if (LooksLikeSymbolNumber(text)) return " " + std::string(text);
    return std::string(text);
}

std::string SymbolSearchWord(std::string_view ref) {
    return UpperText(ref);
}

std::string LinePieceSearchWord(std::string_view ref, int box) {
    // Upper-cased first, since the suffix is compared in capitals. "13.5CONTROL" has 11
    // characters; less 7 plus 1 leaves the 5 of "13.5C".
    std::string base = UpperText(ref);
    // "13.5control" (the line that ends at a control) keeps only its C, so
    // that the word fits the search-word field.
    if (base.size() > ControlSuffix.size() &&
        std::string_view(base).substr(base.size() - ControlSuffix.size()) == ControlSuffix)
        base.resize(base.size() - ControlSuffix.size() + 1);
    return base + "-" + char('A' + box);
}

bool IsLinePieceSearchWord(std::string_view s) {
    // At least one character must stand before the hyphen, so "-A" alone is no piece.
    return s.size() > 2 && s[s.size() - 2] == '-' && s.back() >= 'A' && s.back() <= 'H';
}

ControlRole RoleOfKind(std::string_view kind) {
    if (kind == "normal") return ControlRole::Normal;
    if (kind == "start") return ControlRole::Start;
    if (kind == "finish") return ControlRole::Finish;
    if (kind == "crossing-point") return ControlRole::Crossing;
    return ControlRole::Other;
}

PpenRow ControlRow(const PpenControl& c) {
    PpenRow row;
    // The last "all" description with a number becomes the line; an earlier one ends up in
    // LeftOut, as its box is no column.
    const PpenDescription* line = nullptr;
    for (const PpenDescription& d : c.Descriptions)
        if (d.Box == "all" && !d.Ref.empty()) line = &d;
    const bool lined = PlainRow(RoleOfKind(c.Kind), c.Code, line ? line->Ref : "", row.Box);
    for (const PpenDescription& d : c.Descriptions) {
        if (&d == line) continue;
        const bool column = d.Box.size() == 1 && d.Box[0] >= 'C' && d.Box[0] <= 'H';
        // The number goes before the text when a description has both.
        const std::string text = d.Ref.empty() ? DescriptionText(d.Text) : SymbolSearchWord(d.Ref);
        // A symbol under an instruction line, or outside the columns, has no
        // box of its own.
        if (lined || !column || text.empty()) {
            row.LeftOut.push_back(&d);
            continue;
        }
        // C gives index 2 and H index 7, so the column test above also keeps the index inside the
        // row.
        row.Box[d.Box[0] - 'A'] = text;
    }
    return row;
}

}  // namespace bv::import
