/*
 * Removes the language option wherever it stands among a command's arguments and records the
 * choice in the state behind Languages().
 */
#include "cli/printlanguage.h"

#include "foundation/textlanguage.h"

namespace bv::cli {

bool TakesPrintLanguage(const std::string& name) {
    return name == "print" || name == "import" || name == "image";
}

bool TakePrintLanguage(CommandArgs& args, std::string& refused) {
    for (size_t i = 0; i < args.size();) {
        if (args[i] != PrintLanguageOption) {
            ++i;
            continue;
        }
        const std::string value = i + 1 < args.size() ? args[i + 1] : std::string();
        if (value != "sv" && value != "en") {
            refused = std::string(PrintLanguageOption) + " takes sv or en";
            return false;
        }
        Languages().Printed = value == "en" ? TextLanguage::English : TextLanguage::Swedish;
        // The index stays put because the erase moves the next argument into its place; the
        // accepted value proves both elements exist.
        args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
    }
    return true;
}

}  // namespace bv::cli
