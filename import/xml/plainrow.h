#pragma once
// The boxes a control's row needs on the description sheet when its file
// gives none of its symbols: the sheet prints the running number of a row
// only, so without these a control shows no code, a start no start and a
// finish no line to the finish. Both XML imports give them, so that a
// control reads the same whichever file brought it.
#include <string>
#include <string_view>

#include "import/layer.h"

namespace bv::import {

// What a control is on a course, as the XML formats tell it.
enum class ControlRole { Normal, Start, Finish, Crossing, Other };

// The instruction line across the row of a finish or a crossing point whose
// file names none: the finish reached without tapes, a mandatory crossing
// point. Empty for the other roles.
std::string_view DefaultLine(ControlRole role);

// Fills box (UTF-8, A to H) with the row of a control of role whose file
// gives no symbols: code (as written) in box B of a normal control, the
// start's symbol in box A of a start, and the pieces of line (DefaultLine
// when empty) across the row of a finish or a crossing point. Returns whether
// a line fills the row, so that no symbol of a column has a box of its own.
bool PlainRow(ControlRole role, std::string_view code, std::string_view line,
              std::string (&box)[8]);

// A box text (UTF-8) as the control record holds it: 1252, upper case, cut
// to the box field.
std::string StoredBoxText(std::string_view utf8);

}  // namespace bv::import
