/*
 * Lists the places where a data directory may be looked for and turns the chosen one into the data
 * folder. MachineDriveRoots collects the home and documents folders and the mounts text,
 * UserVolumes picks mount points out of that text, and DriveRoots merges them into the list that
 * DriveOf searches. A choice passes through DataDirOfChoice into the program's own text form and
 * then to SetDataDirText, or ends as a message in MyMsg.
 */
#include "app/settings/datadirchoice.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/settings/datafolder.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "isam/fileio.h"

namespace bv::app {

namespace {

constexpr size_t DataDirLimit = 1024;

bool IsDirectory(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// "\040" and its kin of a mounts field, back to the bytes they stand for.
std::string Unescaped(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash. A first digit of at most 3 keeps the value
        // within one byte: \377 is 255, and \040 is 4 * 8 = 32, a space.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
            field[i + 1] <= '3') {
            int v = 0;
            bool octal = true;
            for (size_t k = 1; k <= 3; ++k) {
                char c = field[i + k];
                if (c < '0' || c > '7') octal = false;
                v = v * 8 + (c - '0');
            }
            // A sequence with a digit above 7 is no escape and is copied unchanged, backslash
            // first.
            if (octal) {
                out += char(v);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool UnderUserPlace(const std::string& point) {
    static const char* const places[] = {"/media/", "/run/media/", "/mnt/", "/srv/", "/home/"};
    for (const char* p : places) {
        std::string_view place(p);
        // The slash that ends each place makes whole names match: /mnt/usb counts, /mnt and
        // /mnt2/usb do not.
        if (point.size() > place.size() && point.compare(0, place.size(), place) == 0) return true;
    }
    return false;
}

std::string LastName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string DataDirChoiceTitle() {
    return Cp("Välj bibliotek");
}

std::string CheckedDirectory(const std::string& dir) {
    return IsDirectory(dir) ? dir : std::string();
}

int DirectoryListable(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (!d) return SysErrorFromErrno(errno, NativePath::FromSystem(dir));
    closedir(d);
    return 0;
}

std::string DataDirOfChoice(const NativePath& chosen) {
    std::string text;
    if (!ProgramPathText(chosen.WithoutTrailingSlash(), text)) return {};
    // 1024 characters and the closing NUL fill the record's field of PathTextSize bytes.
    if (text.size() > DataDirLimit) text.resize(DataDirLimit);
    return text;
}

bool TakeChosenDataDir(const NativePath& chosen) {
    const std::string dir = DataDirOfChoice(chosen);
    // The test comes before SetDataDirText, so a refused name leaves the data folder untouched.
    if (dir.empty()) {
        MyMsg() = UnholdableNameText(NameKind::Folder, chosen);
        return false;
    }
    SetDataDirText(dir);
    return true;
}

std::vector<std::string> UserVolumes(std::string_view mounts) {
    std::vector<std::string> points;
    std::istringstream in{std::string(mounts)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, point;
        if (!(fields >> device >> point)) continue;
        // Decoding must follow the split into fields: a space in a mount point arrives as \040 and
        // would end the field if decoded earlier.
        point = WithoutTrailingSlash(Unescaped(point));
        if (!UnderUserPlace(point)) continue;
        bool known = false;
        for (const std::string& p : points) known = known || p == point;
        if (!known) points.push_back(point);
    }
    return points;
}

std::vector<DriveRoot> DriveRoots(const std::string& home, const std::string& documents,
                                  const std::vector<std::string>& volumes) {
    std::vector<DriveRoot> roots;
    // The first entry for a path wins, so the order of the calls below decides the label: a
    // documents folder equal to the home folder is listed as "hem" only. An empty path, as from an
    // unset HOME, fails IsDirectory and is skipped.
    auto add = [&roots](const std::string& label, const std::string& path) {
        std::string p = WithoutTrailingSlash(path);
        if (!IsDirectory(p)) return;
        for (const DriveRoot& r : roots)
            if (r.Path == p) return;
        roots.push_back({label + "  " + p, p});
    };
    add("hem", home);
    add("dokument", documents);
    add("filsystem", "/");
    for (const std::string& v : volumes) add(LastName(v), v);
    return roots;
}

std::vector<DriveRoot> MachineDriveRoots() {
    std::ifstream in("/proc/self/mounts");
    std::ostringstream text;
    // If the mounts file cannot be opened, text stays empty and the list simply has no volumes.
    text << in.rdbuf();
    const char* home = std::getenv("HOME");
    return DriveRoots(home ? home : "", DocumentsFolder().Bytes(), UserVolumes(text.str()));
}

int DriveOf(const std::vector<DriveRoot>& roots, const std::string& dir) {
    int best = -1;
    size_t bestLen = 0;
    for (size_t i = 0; i < roots.size(); ++i) {
        const std::string& r = roots[i].Path;
        // The added slash keeps /home/an from holding /home/anna. The root needs its own case,
        // since "/" with another slash would match no ordinary path.
        bool holds = dir == r || (r == "/" ? !dir.empty() && dir[0] == '/'
                                           : dir.compare(0, r.size() + 1, r + "/") == 0);
        // The longest path wins: for /home/anna/x, the root /home/anna beats "/". Of equal lengths
        // the earlier entry stays.
        if (holds && (best < 0 || r.size() > bestLen)) {
            best = int(i);
            bestLen = r.size();
        }
    }
    return best;
}

}  // namespace bv::app
