/*
 * Chooses what a control's row shows when its file gives no symbols: a line across all eight boxes
 * when one is given or the role has a default, else the one box a start or a normal control needs.
 */
#include "import/xml/plainrow.h"

#include "foundation/codepage.h"
#include "foundation/shortstr.h"
#include "foundation/textcase.h"
#include "import/ppen/ppensymbols.h"
#include "registers/records.h"

namespace bv::import {

namespace {
constexpr int BoxA = 0, BoxB = 1;
}  // namespace

std::string_view DefaultLine(ControlRole role) {
    if (role == ControlRole::Finish) return "14.3";
    if (role == ControlRole::Crossing) return "13.3";
    return {};
}

bool PlainRow(ControlRole role, std::string_view code, std::string_view line,
              std::string (&box)[8]) {
    static_assert(KontrBoxes == 8, "a row has the boxes A to H");
    if (line.empty()) line = DefaultLine(role);
    // The line goes before the role: a normal control with a line given gets no code in box B.
    if (!line.empty()) {
        for (int b = 0; b < KontrBoxes; ++b) box[b] = LinePieceSearchWord(line, b);
        return true;
    }
    if (role == ControlRole::Start) box[BoxA] = StartSearchWord;
    if (role == ControlRole::Normal) box[BoxB] = std::string(code);
    return false;
}

std::string StoredBoxText(std::string_view utf8) {
    // Converted before the cut, so that the ten places count characters of one byte and no UTF-8
    // sequence is split.
    return ShortStr<10>(UpperText(Utf8ToCp1252(utf8))).Str();
}

}  // namespace bv::import
