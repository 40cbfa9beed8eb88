/*
 * Turns the kernel's text figures on memory into a status record and a short report for the user.
 * ReadMemoryStatus gathers the /proc texts and the address-space limit, MemoryStatusOf computes
 * from the values it is given without touching the system, and MemoryReport formats the record. A
 * figure that cannot be read ends as zero, not as an error.
 */
#include "app/memoryreport.h"

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// 128 TiB, the user half of a 48-bit address space; it is the ceiling unless RLIMIT_AS sets a
// lower one.
constexpr int64_t kUserAddressSpace = int64_t(1) << 47;

// The value of "field: N kB" in bytes; -1 when the line is absent.
int64_t KbField(std::string_view text, std::string_view field) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The size test keeps the index below in range, and the colon keeps a field from matching
        // a longer name that begins with it.
        if (line.size() <= field.size() || line.substr(0, field.size()) != field ||
            line[field.size()] != ':')
            continue;
        long long kb = 0;
        std::string rest(line.substr(field.size() + 1));
        if (std::sscanf(rest.c_str(), "%lld", &kb) != 1) return -1;
        return int64_t(kb) * 1024;
    }
    return -1;
}

std::string FileText(const char* path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Percent in use of a total of which avail is free; 0 for an empty total.
double UsedPercent(int64_t total, int64_t avail) {
    return total > 0 ? 100.0 * (1.0 - double(avail) / double(total)) : 0.0;
}

double Megabytes(int64_t bytes) {
    return double(bytes) / 1024 / 1024;
}

}  // namespace

MemoryStatus MemoryStatusOf(std::string_view meminfo, int64_t addressSpace, int64_t used) {
    auto field = [meminfo](std::string_view name) {
        int64_t v = KbField(meminfo, name);
        return v < 0 ? 0 : v;
    };
    MemoryStatus m;
    m.TotalPhys = field("MemTotal");
    m.AvailPhys = KbField(meminfo, "MemAvailable");
    // KbField is called directly above so that an absent line (-1) differs from a true zero;
    // MemFree then stands in.
    if (m.AvailPhys < 0) m.AvailPhys = field("MemFree");
    m.TotalPageFile = field("SwapTotal");
    m.AvailPageFile = field("SwapFree");
    m.TotalVirtual = addressSpace;
    m.AvailVirtual = addressSpace > used ? addressSpace - used : 0;
    // Adding 0.5 before the cut rounds to the nearest percent: 8000 in total with 3000 available
    // is 62.5, stored as 63.
    m.MemoryLoad = int(UsedPercent(m.TotalPhys, m.AvailPhys) + 0.5);
    return m;
}

MemoryStatus ReadMemoryStatus() {
    int64_t space = kUserAddressSpace;
    rlimit rl{};
    // A limit taken here is below 2^47, so the cast to int64_t cannot overflow.
    if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY &&
        rl.rlim_cur < rlim_t(kUserAddressSpace))
        space = int64_t(rl.rlim_cur);
    int64_t used = KbField(FileText("/proc/self/status"), "VmSize");
    return MemoryStatusOf(FileText("/proc/meminfo"), space, used < 0 ? 0 : used);
}

std::string MemoryReport(const MemoryStatus& m, int64_t lowestPhysMargin,
                         int64_t lowestVirtMargin) {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "system %d%% av totalt %dmb\r\npagefile %2.0f%% av totalt %dmb\r\n"
                  "virtual %2.0f%% av totalt %dmb\r\nsystemleft %2.0fmb\r\ntotalleft %2.0fmb",
                  m.MemoryLoad, int(m.TotalPhys >> 20),
                  UsedPercent(m.TotalPageFile, m.AvailPageFile), int(m.TotalPageFile >> 20),
                  UsedPercent(m.TotalVirtual, m.AvailVirtual), int(m.TotalVirtual >> 20),
                  Megabytes(lowestPhysMargin), Megabytes(lowestVirtMargin));
    return buf;
}
