#pragma once
// Where the reference data comes from: the download base, a web or file
// address under which the download paths (dizizo/...) lie.
//
// The base is, the first that is set:
//   1. the environment variable BANVIMA_DOWNLOAD_BASE;
//   2. the first line of download-base.txt in the settings folder
//      (~/.config/banvimaw32/download-base.txt) that is neither empty nor a
//      comment ("#...");
//   3. the file address of the reference folder installed with the program:
//      refdata beside the executable (a build tree), else
//      ../share/banvimaw32/refdata from the executable's folder.
// The environment file has no field for it and keeps its fixed layout.
#include <string>

#include "app/layer.h"

namespace bv::app {

inline constexpr const char* DownloadBaseVariable = "BANVIMA_DOWNLOAD_BASE";
inline constexpr const char* DownloadBaseFileName = "download-base.txt";

// The installed reference folder (a file-system name), "" when none is found.
std::string InstalledRefDataFolder();
// The same, looked for beside or below the folder exeDir.
std::string RefDataFolderOf(const std::string& exeDir);

// "file://" + the absolute path, every byte but unreserved ones and "/"
// percent-encoded.
std::string FileUrl(const std::string& nativePath);

// The settings file of the base: download-base.txt in the settings folder
// (XDG_CONFIG_HOME or ~/.config, then banvimaw32); "" without a home.
std::string DownloadBaseSettingFile();
// The first line of file that is not empty or a comment, trimmed; "" when none.
std::string ReadDownloadBaseFile(const std::string& file);

// The download base in force, without a trailing "/"; "" when none is known.
std::string DownloadBase();

}  // namespace bv::app
