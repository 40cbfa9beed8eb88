/*
 * Chooses the languages of the current core from the program's name, and turns the core's 1252
 * texts into UTF-8 messages or escaped terminal fields.
 */
#include "cli/messagelanguage.h"

#include "app/program/installedfolder.h"
#include "app/program/programinit.h"
#include "app/settings/uilanguage.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "qtprint/qtcatalogue.h"

namespace bv::cli {

void ChooseMessageLanguage() {
    const std::string name = Program().PgmName.Str();
    // Set before the early return below, so the printing language is stored also when the messages
    // stay Swedish.
    Languages().Printed = CurrentPrintLanguageOf(name);
    if (CurrentLanguageOf(name) != UiLanguage::English) return;
    // Without the catalogue the whole texts would stay Swedish: the composed
    // ones follow them.
    if (LoadEnglishCatalogue(InstalledFolderOf(ExecutableFolder(), CatalogueFolderName)))
        Languages().Shown = TextLanguage::English;
}

std::string MessageText(std::string_view cp1252) {
    return EnglishOf(Cp1252ToUtf8(cp1252));
}

// The translation works in UTF-8 and TerminalField on 1252, hence the way back.
std::string MessageField(std::string_view cp1252) {
    return TerminalField(Utf8ToCp1252(MessageText(cp1252)));
}

}  // namespace bv::cli
