/*
 * Looks up courses by name and turns option words into languages and sheet kinds, handing wrong
 * words back as empty results for the caller to report.
 */
#include "cli/courseoptions.h"

#include "foundation/textcase.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"

namespace bv::cli {

bool FindCourseNamed(const std::string& name) {
    // For "b12" the keys tried are "b12", then "B12"; the exact spelling wins.
    for (const std::string& key : {name, UpperText(name)}) {
        int32_t rc = 0;
        bool exst = false, end = false;
        FixtSelect(Register::Track, FindRtn, key, rc, exst, end);
        if (exst) return true;
    }
    return false;
}

std::optional<PhraseLanguage> PhraseLanguageNamed(const std::string& word) {
    if (word == "sv") return PhraseLanguage::Swedish;
    if (word == "en") return PhraseLanguage::English;
    return std::nullopt;
}

bool IsSheetTextOption(const std::string& option) {
    return option == "--text" || option == "--symbols-and-text";
}

std::optional<SheetText> SheetTextOption(const std::string& option, const std::string& value,
                                         std::string& refused) {
    std::optional<PhraseLanguage> lang = PhraseLanguageNamed(value);
    if (!lang) {
        refused = option + " takes sv or en, not " + value;
        return std::nullopt;
    }
    // Any option but --text ends up as SymbolsAndText, so callers check with IsSheetTextOption
    // first. "--text" with "en" gives Text in English.
    return SheetText{option == "--text" ? SheetKind::Text : SheetKind::SymbolsAndText, *lang};
}

}  // namespace bv::cli
