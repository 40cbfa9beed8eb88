/*
 * Scans the arguments in order and answers the first help or version option it meets. The result
 * carries an exit status only when a text was printed; an empty one tells the caller to go on
 * starting.
 */
#include "app/program/infooptions.h"

#include <cstring>

#include "foundation/programversion.h"

namespace bv::app {

namespace {

constexpr const char* HelpText =
    "usage: banvimaw32 [--help] [--version] [Qt options such as -platform NAME]\n"
    "\n"
    "banvimaw32 is a program for orienteering course setters: control\n"
    "descriptions, controls and courses in registers of a data folder, their\n"
    "reports and description sheets, labels and giro forms. It opens its main\n"
    "window; the settings live in the user's configuration folder.\n"
    "\n"
    "  -h, --help     this text\n"
    "      --version  the program's name and version\n"
    "\n"
    "The command-line companion 'banvima' imports, exports, prints and checks\n"
    "the same data without a window ('banvima --help').\n";

bool Is(const char* arg, const char* option) {
    // The whole argument must match: "--help=x" is not taken as help.
    return std::strcmp(arg, option) == 0;
}

}  // namespace

std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::FILE* out) {
    // Begins at 1 because argv[0] is the program's own name. With "--version --help" only the
    // version line is printed.
    for (int i = 1; i < argc; ++i) {
        if (Is(argv[i], "--help") || Is(argv[i], "-h")) {
            std::fputs(HelpText, out);
            return 0;
        }
        if (Is(argv[i], "--version")) {
            std::fprintf(out, "%s\n", ProgramNameAndVersion);
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace bv::app
