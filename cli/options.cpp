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

bool TakeDataOption(const std::vector<std::string>& args, size_t& i, DataOptions& o,
                    std::string& error) {
    const std::string& a = args[i];
    if (a != "--data" && a != "--desc-set") return false;
    if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return true;
    }
    const std::string& v = args[++i];
    if (a == "--data") {
        o.DataDir = v;
    } else if (const std::optional<long> n = WholeNumber(v, 0, 255)) {
        o.DescSet = uint8_t(*n);
    } else {
        error = "bad selector " + v;
    }
    return true;
}
