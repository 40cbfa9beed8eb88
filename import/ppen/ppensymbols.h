#pragma once
// The one mapping from the descriptions of event files to the search words of
// the built-in description set: the set's symbols of the start and of the
// columns C to H are named by their IOF numbers, and each instruction line
// across a row is cut into eight boxes named by its number and the box letter.
// The generator of the set (tools/symbolgen) names its entries by the same
// functions, so that the two cannot drift apart.
#include <string>
#include <string_view>
#include <vector>

#include "import/layer.h"
#include "import/ppen/ppenevent.h"
#include "import/xml/plainrow.h"

namespace bv::import {

// The start's symbol, in box A of a start's row.
inline constexpr const char* StartSearchWord = "START";

// The search word of a box symbol: its IOF number upper-cased ("11.1nw" ->
// "11.1NW").
std::string SymbolSearchWord(std::string_view ref);
// The search word of box (0..7) of an instruction line: "14.1" -> "14.1-A";
// "13.5control" shortens to "13.5C-A".
std::string LinePieceSearchWord(std::string_view ref, int box);
// Whether a search word names a piece of an instruction line.
bool IsLinePieceSearchWord(std::string_view word);

// A description given as text (a dimension such as a height of "1.5") as a
// box holds it: the sheet draws the symbol of a box text that is a search
// word, so a text that reads as a symbol's number gets a leading blank and is
// printed as the text it is (" 1.5", not the symbol 1.5). Other texts stay.
std::string DescriptionText(std::string_view text);

// What a control's row holds: the eight box texts (UTF-8, before the import
// upper-cases and cuts them), and the descriptions no box takes.
struct PpenRow {
    std::string Box[8];
    std::vector<const PpenDescription*> LeftOut;
};
// The role of a control of kind.
ControlRole RoleOfKind(std::string_view kind);
// The boxes of control c: its plain row (import/xml/plainrow.h), with the
// instruction line ("all") it names across the row of any kind; without a
// line, a symbol of a column C to H its own box, by its number, or by its
// text when it has none.
PpenRow ControlRow(const PpenControl& c);

}  // namespace bv::import
