#pragma once
// The fixed words of the program layer's messages in both languages, taken
// in the windows' language (ForWindow): the download's outcome, the settings'
// refusals, the import run's count of problems. Names, paths and numbers
// between them are never translated.
#include <span>

#include "app/layer.h"
#include "foundation/textpair.h"

namespace bv::app {

enum class AppText {
    DownloadDone,
    DownloadFailed,
    ReplaceRegisters,  // the question before registers with records are replaced
    DownloadDeclined,
    SeeTheList,           // "<n> problem vid importen, se listan"
    FieldTakes,           // "\"<caption>\" tar ett heltal från <min>"
    FieldTo,              // " till <max>, \"<text>"
    FieldNotSaved,        // "\" sparas inte"
    CannotReadSettings,   // "kan ej läsa inställningsfilen \"<path>\""
    PrinterNotChosen,     // "Skrivaren \"<name>"
    PrinterNotChosenEnd,  // "\" kan inte väljas, standardskrivaren används."
    Count
};

const TextPair& Tx(AppText key);
// The whole table, for the check that every entry has both its texts.
std::span<const KeyedText<AppText>> AppTexts();

}  // namespace bv::app
