// Option values the banvima subcommands read alike; each command keeps its own
// usage text and exit status for a value that is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

// The data folder and description set that import, new and list take alike.
struct DataOptions {
    std::string DataDir;      // as given on the command line (the file system's name)
    std::string DataDirText;  // the same folder as the program keeps it (1252), see DataDirUsable
    uint8_t DescSet = 1;
};

// When args[i] is --data DIR or --desc-set N: takes its value into o, leaves i
// on the value and returns true; a missing or refused value leaves the text
// for the command's usage error in error.
bool TakeDataOption(const std::vector<std::string>& args, size_t& i, DataOptions& o,
                    std::string& error);

// v as a whole decimal number in [lo, hi]; nothing when v is empty, holds
// anything else, or lies outside.
std::optional<long> WholeNumber(const std::string& v, long lo, long hi);

// Whether path names an existing folder (a link to one counts).
bool IsFolder(const std::string& path);

// When dir (a name from the command line) is an existing folder whose name the
// program's texts can hold: its text (1252, no trailing "/" but the root) in
// text, and nothing returned. Otherwise the reason is printed after
// "banvima ‹command›: " on standard error and the exit status 2 returned.
std::optional<int> DataDirUsable(const char* command, const std::string& dir, std::string& text);

// Says on standard error what was wrong with the command line of command and
// how the command is used; the exit status of bad usage, 2.
int CommandUsageError(const char* command, const char* usage, const std::string& text);

}  // namespace bv::cli
