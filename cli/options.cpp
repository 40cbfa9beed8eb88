#include "cli/options.h"

#include <sys/stat.h>

#include <cstdlib>

std::optional<long> WholeNumber(const std::string& v, long lo, long hi) {
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    if (v.empty() || *end != 0 || n < lo || n > hi) return std::nullopt;
    return n;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
