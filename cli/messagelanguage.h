#pragma once
// The companion's messages in the windows' language: Swedish, or English when
// the locale (LANG) or the choice made in the settings dialog says so. The
// core's texts that the windows translate are translated here too, from the
// same catalogue; the usage texts are English in both.
#include <string>
#include <string_view>

#include "cli/layer.h"

namespace bv::cli {

// Reads the language and, for English, the catalogue installed beside the
// program; once, before the first message, in the core the command runs in,
// which then composes its texts in that language. The printing language of
// the choice file goes into the core too.
void ChooseMessageLanguage();
// A message of the core (1252) as the terminal shows it (UTF-8).
std::string MessageText(std::string_view cp1252);
// The same as one field of a line, escaped as TerminalField escapes.
std::string MessageField(std::string_view cp1252);

}  // namespace bv::cli
