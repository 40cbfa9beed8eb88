#pragma once
// The language of the windows and of the companion's messages. Swedish is the
// program's own; English is a translation of it. The user's locale decides
// unless a choice was made in the settings dialog; that choice lives in a
// small file of its own beside the environment file, which keeps its fixed
// layout.
//
// The choice file (text, one "key=value" a line, unknown lines ignored):
//   language=sv|en|auto
#include <string>
#include <string_view>

#include "foundation/nativepath.h"

enum class UiLanguage { Swedish, English };
enum class LanguageChoice { FollowLocale, Swedish, English };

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
// The choice in the file; FollowLocale when the file is missing or says
// nothing the program knows.
LanguageChoice ReadLanguageChoice(const NativePath& path);
// Writes the choice whole over the file; false with the system error number.
bool WriteLanguageChoice(const NativePath& path, LanguageChoice choice, int& error);

// The language the program named name shows now: the stored choice, else the
// locale.
UiLanguage CurrentLanguageOf(const std::string& name);
