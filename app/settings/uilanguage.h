#pragma once
// The language of the windows and of the companion's messages, and apart from
// it the language of the printed output. Swedish is the program's own;
// English is a translation of it. The user's locale decides the windows'
// unless a choice was made in the settings dialog; the printed output is
// Swedish unless English printing was chosen. The choices live in a small
// file of their own beside the environment file, which keeps its fixed
// layout.
//
// The choice file (text, one "key=value" a line, unknown lines ignored):
//   language=sv|en|auto
//   printing=sv|en      (written only for en; sv when absent)
#include <string>
#include <string_view>

#include "app/layer.h"
#include "foundation/nativepath.h"
#include "foundation/textlanguage.h"

namespace bv::app {

using UiLanguage = TextLanguage;
enum class LanguageChoice { FollowLocale, Swedish, English };

struct LanguageChoices {
    LanguageChoice Windows = LanguageChoice::FollowLocale;
    TextLanguage Printing = TextLanguage::Swedish;
};

// The language a locale name (LC_ALL, LC_MESSAGES or LANG) asks for: Swedish
// for "sv" and "sv_*", English for any other ("C" included); Swedish when
// none is set at all, the program's own language.
UiLanguage LanguageOfLocale(std::string_view localeName);
// The locale the process runs under, as the C library picks it for messages:
// LC_ALL, then LC_MESSAGES, then LANG; "" when none is set.
std::string MessageLocaleName();

UiLanguage LanguageOf(LanguageChoice choice, std::string_view localeName);

// The choice file of the program named name, beside its environment file.
NativePath LanguageChoicePathOf(const std::string& name);
// The choices in the file; for each one the file is missing or says nothing
// the program knows of, FollowLocale and Swedish printing.
LanguageChoices ReadLanguageChoices(const NativePath& path);
// Writes the choices whole over the file; false with the system error number.
bool WriteLanguageChoices(const NativePath& path, const LanguageChoices& choices, int& error);
// The windows' choice alone, read, or written with the printing choice the
// file holds.
LanguageChoice ReadLanguageChoice(const NativePath& path);
bool WriteLanguageChoice(const NativePath& path, LanguageChoice choice, int& error);

// The language the program named name shows now: the stored choice, else the
// locale.
UiLanguage CurrentLanguageOf(const std::string& name);
// The language the program named name prints in now: the stored choice.
TextLanguage CurrentPrintLanguageOf(const std::string& name);

}  // namespace bv::app
