#pragma once
// banvima print list controls|courses --data DIR [--setting N] [--pdf FILE.pdf]
//   prints every entry of the control or course register as the register
//   window's print command does (its title, heading, rule and one line per
//   entry in list order), with report setting N of the user's environment
//   file (default: the current one; the defaults when there is no file), on
//   that setting's printer or, with --pdf, into the PDF file FILE.pdf. The
//   environment file is only read.
// banvima print controls|courses [NAME...|--all] --data DIR [--setting N]
//       [--scale S] [--pdf FILE.pdf]
// banvima print descriptions --kind 112|100|98 [WORD...|--all] --data DIR ...
//   prints the report of the rapporter menu over the entries named (controls
//   by code, courses by designation, descriptions by search word), in the
//   order named, or over all in key order; S is the sheet scale in tenths
//   (default 12). A name that matches no entry prints nothing. Courses take
//   --text sv|en (the controls in words, Swedish or English, instead of the
//   boxes) or --symbols-and-text sv|en (the words under each row of boxes);
//   without either, the sheet kind of the report setting.
// banvima print labels ...: see cli/printlabels_cmd.h;
// banvima print giro ...: see cli/giro_cmd.h.
// Exit status: 0 when the job was printed, 1 when it failed, a name is
// unknown or a closing picture's file is there but could not be read (named
// on standard error; the built-in picture is printed in its place), 2 on bad
// usage or a data directory without course registers.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

int PrintCommand(const std::vector<std::string>& args);

inline constexpr const char* PrintUsageText =
    "list controls|courses --data DIR [--setting N] [--pdf FILE.pdf]\n"
    "       banvima print controls|courses NAME...|--all --data DIR [--setting N] [--scale S] "
    "[--pdf FILE.pdf]\n"
    "           courses also [--text sv|en | --symbols-and-text sv|en]\n"
    "       banvima print descriptions --kind 112|100|98 WORD...|--all --data DIR [...]\n"
    "       banvima print labels KEY...|--all --data DIR [--setting N] [--copies K] "
    "[--pdf FILE.pdf]\n"
    "       banvima print giro plusgiro|postgiro|bankgiro KEY --data DIR [--setting N] "
    "[--copies K] [--pdf FILE.pdf]\n"
    "       each also [--print-language sv|en]: the printed words in Swedish or English";
inline constexpr const char* PrintSummary =
    "print a register's list, a report, labels or a giro payment form";

}  // namespace bv::cli
