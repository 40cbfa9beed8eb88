#pragma once
// banvima download --data DIR [--base URL] [--replace]
//   fetches the thirteen reference data files into DIR and the "text" folder
//   beside it, as the program's command "hämta och installera data" does,
//   then opens the registers of DIR. Without --base the download base is the
//   program's own setting (app/download/refdata.h). Registers of DIR that hold records
//   are replaced only with --replace; without it such a folder is refused
//   before anything is fetched.
// Exit status: 0 when every file arrived, 1 otherwise (a refused folder too),
// 2 on bad usage or a DIR that is not a directory.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

int DownloadCommand(const std::vector<std::string>& args);

inline constexpr const char* DownloadUsage = "--data DIR [--base URL] [--replace]";
inline constexpr const char* DownloadSummary =
    "fetch and install the reference data files (registers and texts)";

}  // namespace bv::cli
