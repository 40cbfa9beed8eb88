#pragma once
// What the commands on courses take from the command line: the course named,
// found in the open course register, and the language and kind of the words.
#include <optional>
#include <string>

#include "cli/layer.h"
#include "printing/sheets/controlphrase.h"
#include "printing/sheets/sheettext.h"

namespace bv::cli {

// The course of that designation (1252; as written, else upper-cased as
// keys are stored) into the course working record; false when none.
bool FindCourseNamed(const std::string& name);
// The language named by a --text or --lang value ("sv" or "en").
std::optional<PhraseLanguage> PhraseLanguageNamed(const std::string& word);
// Whether option is --text or --symbols-and-text, the sheet kinds with words.
bool IsSheetTextOption(const std::string& option);
// The kind and language of such an option and its value; the refusal's text
// when the value names no language.
std::optional<SheetText> SheetTextOption(const std::string& option, const std::string& value,
                                         std::string& refused);

}  // namespace bv::cli
