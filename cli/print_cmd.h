#pragma once
// banvima print list controls|courses --data DIR [--setting N] [--pdf FILE.pdf]
//   prints every entry of the control or course register as the register
//   window's print command does (its title, heading, rule and one line per
//   entry in list order), with report setting N of the user's environment
//   file (default: the current one; the defaults when there is no file), on
//   that setting's printer or, with --pdf, into the PDF file FILE.pdf. The
//   environment file is only read.
// Exit status: 0 when the job was printed, 1 when it failed, 2 on bad usage
// or a data directory without course registers.
#include <string>
#include <vector>

int PrintCommand(const std::vector<std::string>& args);

inline constexpr const char* PrintUsageText =
    "list controls|courses --data DIR [--setting N] [--pdf FILE.pdf]";
inline constexpr const char* PrintSummary =
    "print a register's list as its register window does, or into a PDF file";
