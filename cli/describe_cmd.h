#pragma once
// The describe subcommand:
//   describe COURSE --data DIR [--lang sv|en] [--desc-set N]
// writes the course's controls in words to standard output, one line each:
// the running number, the code and the phrase, separated by tabs, after a
// line with the course and its length. The words are Swedish unless --lang
// en. Exit status: 0 written, 1 the course is not in the register, 2 bad
// usage or unreadable registers.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

int DescribeCommand(const std::vector<std::string>& args);

inline constexpr const char* DescribeUsage = "COURSE --data DIR [--lang sv|en] [--desc-set N]";
inline constexpr const char* DescribeSummary =
    "write a course's control descriptions in words (Swedish or English)";

}  // namespace bv::cli
