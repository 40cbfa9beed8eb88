#pragma once
// The event subcommand:
//   event --data DIR [--name NAME] [--date YYYY-MM-DD]
// sets the event's name and date that the data set in DIR keeps for the
// report headers and the IOF export (registers/eventfile.h), and prints them
// as kept: "name: ..." and "date: ..." lines. Without --name and --date it
// only prints them. An empty NAME or date clears that field. Exit status: 0
// done, 1 the file could not be written, 2 bad usage, an unreadable event
// file or a folder that is no data set's.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

int EventCommand(const std::vector<std::string>& args);

inline constexpr const char* EventUsage = "--data DIR [--name NAME] [--date YYYY-MM-DD]";
inline constexpr const char* EventSummary =
    "show or set the event's name and date that the report headers print";

}  // namespace bv::cli
