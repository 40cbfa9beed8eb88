/*
 * Turns words of the command line into checked values, and reports bad usage with status 2.
 * TakeDataOption reads its number through WholeNumber and leaves reporting to the caller, while
 * DataDirUsable and CommandUsageError print the reason themselves.
 */
#include "cli/options.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "foundation/codepage.h"
#include "foundation/nativepath.h"

namespace bv::cli {

std::optional<long> WholeNumber(const std::string& v, long lo, long hi) {
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    // An empty v needs its own test: strtol gives 0 with end on the terminator, which would pass
    // as 0 for a range such as 0 to 255. In "12x" end stops at the x and the value is refused.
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
    // True together with a text in error means the option was recognised but refused, so a caller
    // has to look at both.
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

std::optional<int> DataDirUsable(const char* command, const std::string& dir, std::string& text) {
    if (!IsFolder(dir)) {
        std::fprintf(stderr, "banvima %s: %s: not a directory\n", command, dir.c_str());
        return 2;
    }
    const NativePath native = NativePath::FromSystem(dir).WithoutTrailingSlash();
    if (!ProgramPathText(native, text)) {
        std::fprintf(stderr, "banvima %s: %s\n", command,
                     Cp1252ToUtf8(UnholdableNameText(NameKind::Folder, native)).c_str());
        return 2;
    }
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return std::nullopt;
}

int CommandUsageError(const char* command, const char* usage, const std::string& text) {
    std::fprintf(stderr, "banvima %s: %s\nusage: banvima %s %s\n", command, text.c_str(), command,
                 usage);
    return 2;
}

}  // namespace bv::cli
