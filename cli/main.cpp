// banvima: the command-line companion of the course-setting tool, a thin front
// on the same core the windows use.
#include <cstdio>
#include <cstring>

#include "cli/commands.h"
#include "cli/describe_cmd.h"
#include "cli/download_cmd.h"
#include "cli/event_cmd.h"
#include "cli/export_cmd.h"
#include "cli/image_cmd.h"
#include "cli/import_cmd.h"
#include "cli/messagelanguage.h"
#include "cli/options.h"
#include "cli/print_cmd.h"
#include "cli/printlanguage.h"
#include "cli/registers_cmd.h"
#include "foundation/core.h"

namespace bv::cli {

namespace {

// The caller picks the stream: standard output when help was asked for, standard error when it
// follows a mistake. The names are padded to 8 columns, which "download" and "describe" fill
// exactly, so a longer command name would push its summary out of line.
void PrintHelp(FILE* out) {
    std::fprintf(out, "usage: banvima COMMAND [ARGUMENTS...]\n\ncommands:\n");
    for (const Command& c : Commands()) std::fprintf(out, "  %-8s %s\n", c.Name, c.Summary);
    std::fprintf(out,
                 "\n'banvima COMMAND --help' describes one command.\n"
                 "Exit status: 0 success, 1 the work failed, 2 bad usage or unreadable files;\n"
                 "verify: 3 no damage, only what the next open of the register mends.\n");
}

}  // namespace

// The table is built on the first call and never changed afterwards, which lets FindCommand hand
// out pointers into it that stay valid for the whole run. PrintHelp lists the commands in this
// order, and each row is positional: name, usage, summary, function.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"verify", "[--partial-keys] BASE...",
         "check fileblocks (BASE.DAT, BASE.IX, BASE.DIA) for damage; exit 3 when only the next "
         "open's mending is needed",
         VerifyCommand},
        {"dump", "[--key N] BASE", "print a fileblock's headers and the entries of one key",
         DumpCommand},
        {"new", NewUsage, NewSummary, NewCommand},
        {"list", ListUsage, ListSummary, ListCommand},
        {"repair", RepairUsage, RepairSummary, RepairCommand},
        {"import", ImportUsage, ImportSummary, ImportCommand},
        {"export", ExportUsage, ExportSummary, ExportCommand},
        {"download", DownloadUsage, DownloadSummary, DownloadCommand},
        {"image", ImageUsage, ImageSummary, ImageCommand},
        {"describe", DescribeUsage, DescribeSummary, DescribeCommand},
        {"event", EventUsage, EventSummary, EventCommand},
        {"print", PrintUsageText, PrintSummary, PrintCommand},
    };
    return commands;
}

// The name must match exactly, letter case included. Null means no such command, so callers test
// the result before using it.
const Command* FindCommand(const std::string& name) {
    for (const Command& c : Commands())
        if (name == c.Name) return &c;
    return nullptr;
}

void PrintUsage(const Command& command, bool toStdout) {
    std::fprintf(toStdout ? stdout : stderr, "usage: banvima %s %s\n  %s\n", command.Name,
                 command.Usage, command.Summary);
}

// The whole run of the companion: the command named first, with its arguments.
int RunCompanion(int argc, char** argv) {
    if (argc < 2) {
        PrintHelp(stderr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(stdout);
        return 0;
    }
    const Command* command = FindCommand(name);
    if (!command) {
        std::fprintf(stderr, "banvima: unknown command '%s'\n\n", name.c_str());
        PrintHelp(stderr);
        return 2;
    }
    // With a command name alone, argc is 2 and both pointers are equal, which gives an empty list.
    CommandArgs args(argv + 2, argv + argc);
    // Help is looked for at every position, even where an option would expect its value: "print
    // list --pdf -h" prints the usage and opens no register.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            PrintUsage(*command, true);
            return 0;
        }
    // Made only once help and unknown commands are dealt with, and alive until the command has
    // returned its status.
    ScopedCore core;
    // In the command's core: the languages are part of its state.
    ChooseMessageLanguage();
    // Done before the command parses its own arguments; a refused language ends the run with
    // status 2 and the command never starts.
    std::string refused;
    if (TakesPrintLanguage(name) && !TakePrintLanguage(args, refused))
        return CommandUsageError(command->Name, command->Usage, refused);
    return command->Run(args);
}

}  // namespace bv::cli

int main(int argc, char** argv) {
    return bv::cli::RunCompanion(argc, argv);
}
