#pragma once
// The language of what the companion prints (reports, sheets, labels, giro
// forms, the import log): English when English printing was chosen in konfig
// (the choice file beside the environment file), else Swedish, and over that
// --print-language sv|en after the command. The commands that print take it:
// print, import (its log) and image.
#include <string>

#include "cli/commands.h"
#include "cli/layer.h"

namespace bv::cli {

inline constexpr const char* PrintLanguageOption = "--print-language";

// Whether the command named name prints and so takes the option.
bool TakesPrintLanguage(const std::string& name);
// Takes every --print-language and its value out of args and makes the last
// the printing language; false with the refusal when a value names no
// language or is missing.
bool TakePrintLanguage(CommandArgs& args, std::string& refused);

}  // namespace bv::cli
