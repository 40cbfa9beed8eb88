// Option values the banvima subcommands read alike; each command keeps its own
// usage text and exit status for a value that is refused.
#pragma once

#include <optional>
#include <string>

// v as a whole decimal number in [lo, hi]; nothing when v is empty, holds
// anything else, or lies outside.
std::optional<long> WholeNumber(const std::string& v, long lo, long hi);

// Whether path names an existing folder (a link to one counts).
bool IsFolder(const std::string& path);
