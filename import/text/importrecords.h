#pragma once
// The import of one complete record of the four imported kinds into its
// register, through the register operations. Each counts the record, shows it
// in the progress window and reports what it could not resolve; each sets the
// context's stop flag when the file must end there.
#include <string>
#include <string_view>
#include <vector>

#include "import/importcontext.h"
#include "import/layer.h"

namespace bv::import {

// The most controls the import lets the control register hold: a new control
// is refused once the register holds this many.
inline constexpr int ImportControlLimit = 511;

// A "*Kontroller" line: code, the eight box texts, x and y.
void ImportKontrRecord(ImportContext& ctx, std::string_view line);
// A "*Banor" line: designation, length, climb, then the codes in running order.
void ImportTrackRecord(ImportContext& ctx, std::string_view line);
// A description record of kind (the keyword kind "*Rutbeskr" or "*RutB24"):
// a line of search word, text and box number, then the picture lines. Goes
// into the description register in force, which the section's start opened.
void ImportDescRecord(ImportContext& ctx, int kind, const std::vector<std::string>& lines);

}  // namespace bv::import
