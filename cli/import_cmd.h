#pragma once
// banvima import --data DIR [--desc-set N] [--race N] [--log FILE.pdf] FILE...
//   imports the files into the data set of DIR as the import command of the
//   program does: ordered by the kind of their first keyword (descriptions,
//   then controls, then courses), a kind allowed once refused a second time,
//   each file's progress and status texts on the terminal, and the log printed
//   on the default printer or, with --log, into the PDF file FILE.pdf. A file
//   whose content is an event file of Purple Pen (.ppen) is read as one, its
//   controls with their descriptions and its courses; another file whose
//   content is XML is read as IOF XML 3.0 CourseData: its first race, or race
//   N of --race.
// Exit status: 0 when every file was imported to its end and its log printed,
// 1 otherwise (a log that could not be written says why on standard error),
// 2 on bad usage or a data directory without registers.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

int ImportCommand(const std::vector<std::string>& args);

inline constexpr const char* ImportUsage =
    "--data DIR [--desc-set N] [--race N] [--log FILE.pdf] [--print-language sv|en] FILE...";
inline constexpr const char* ImportSummary =
    "import files of the exchange format, IOF XML or event files (.ppen) into the registers, "
    "printing the log";

}  // namespace bv::cli
