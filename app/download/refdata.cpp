#include "app/download/refdata.h"

#include <cstdlib>
#include <fstream>

#include "app/program/installedfolder.h"
#include "app/settings/folders.h"

namespace bv::app {

namespace {

std::string TrimmedBase(std::string s) {
    const char* space = " \t\r\n";
    size_t b = s.find_first_not_of(space);
    if (b == std::string::npos) return {};
    s = s.substr(b, s.find_last_not_of(space) - b + 1);
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

std::string RefDataFolderOf(const std::string& exeDir) {
    return InstalledFolderOf(exeDir, "refdata");
}

std::string InstalledRefDataFolder() {
    return RefDataFolderOf(ExecutableFolder());
}

std::string FileUrl(const std::string& nativePath) {
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : nativePath) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        if (plain) {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

std::string DownloadBaseSettingFile() {
    const NativePath appData = AppDataFolder();
    return appData.empty() ? std::string()
                           : appData.Child("banvimaw32").Child(DownloadBaseFileName).Bytes();
}

std::string ReadDownloadBaseFile(const std::string& file) {
    if (file.empty()) return {};
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::string base = TrimmedBase(line);
        if (!base.empty() && base.front() != '#') return base;
    }
    return {};
}

std::string DownloadBase() {
    if (const char* v = std::getenv(DownloadBaseVariable)) {
        std::string base = TrimmedBase(v);
        if (!base.empty()) return base;
    }
    std::string base = ReadDownloadBaseFile(DownloadBaseSettingFile());
    if (!base.empty()) return base;
    const std::string folder = InstalledRefDataFolder();
    return folder.empty() ? std::string() : FileUrl(folder);
}

}  // namespace bv::app
