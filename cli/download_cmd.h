#pragma once
// banvima download --data DIR [--base URL]
//   fetches the thirteen reference data files into DIR and the "text" folder
//   beside it, as the program's command "hämta och installera data" does,
//   then opens the registers of DIR. Without --base the download base is the
//   program's own setting (app/refdata.h).
// Exit status: 0 when every file arrived, 1 otherwise, 2 on bad usage or a
// DIR that is not a directory.
#include <string>
#include <vector>

int DownloadCommand(const std::vector<std::string>& args);

inline constexpr const char* DownloadUsage = "--data DIR [--base URL]";
inline constexpr const char* DownloadSummary =
    "fetch and install the reference data files (registers and texts)";
