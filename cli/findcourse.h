#pragma once
// A course named on the command line, found in the open course register.
#include <optional>
#include <string>

#include "printing/controlphrase.h"

// The course of that designation (1252; as written, else upper-cased as
// keys are stored) into the course working record; false when none.
bool FindCourseNamed(const std::string& name);
// The language named by a --text or --lang value ("sv" or "en").
std::optional<PhraseLanguage> PhraseLanguageNamed(const std::string& word);
