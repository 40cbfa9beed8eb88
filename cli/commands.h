#pragma once
// The subcommands of banvima. Each takes the arguments after its name and
// returns the exit status: 0 success, 1 a failure of the work, 2 bad usage or
// a file that cannot be read.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

using CommandArgs = std::vector<std::string>;

struct Command {
    const char* Name;
    const char* Usage;    // the arguments, as shown by --help
    const char* Summary;  // one line
    int (*Run)(const CommandArgs& args);
};

// Every subcommand, in the order --help lists them.
const std::vector<Command>& Commands();

int VerifyCommand(const CommandArgs& args);
int DumpCommand(const CommandArgs& args);

// Prints the usage of command to stdout (after --help) or stderr.
void PrintUsage(const Command& command, bool toStdout);
const Command* FindCommand(const std::string& name);

}  // namespace bv::cli
