#pragma once
// The course-data subcommands of banvima:
//   new --data DIR [--desc-set N]
//       makes a new data set in DIR: the description registers only where
//       missing, the course and control registers empty;
//   repair DIR (or --data DIR) [--desc-set N]
//       keys again each record in use without its key when the key is free,
//       frees it otherwise, and prints what it did;
//   list controls|courses|descriptions --data DIR [--desc-set N]
//       one line per live record in key order, fields separated by tabs, texts
//       in UTF-8 (control characters as \xNN, the backslash as \\).
// --desc-set selects the description generation as the environment's selector
// does: 1 (the default) RUTB24, any other value RUTBESKR.
// Exit status: 0 success, 1 the work failed, 2 bad usage or unreadable files.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

int NewCommand(const std::vector<std::string>& args);
int RepairCommand(const std::vector<std::string>& args);
int ListCommand(const std::vector<std::string>& args);

inline constexpr const char* NewUsage = "--data DIR [--desc-set N]";
inline constexpr const char* NewSummary =
    "make a new data set: descriptions kept, courses and controls emptied";
inline constexpr const char* RepairUsage = "DIR | --data DIR [--desc-set N]";
inline constexpr const char* RepairSummary =
    "build a damaged index again from the records in use; changes nothing it cannot mend";
inline constexpr const char* ListUsage = "controls|courses|descriptions --data DIR [--desc-set N]";
inline constexpr const char* ListSummary = "print a register's records in key order, tab-separated";

}  // namespace bv::cli
