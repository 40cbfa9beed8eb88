#include "foundation/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

namespace {
// The user half of a 48-bit virtual address space (x86-64, AArch64 with 4 KiB pages).
constexpr int64_t kUserAddressSpace = int64_t(1) << 47;
// Room the check keeps beyond every request.
constexpr int64_t kReserve = 2048;

struct MemoryState {
    MemoryProbe* Probe = nullptr;
    int64_t LowestPhys = 0;
    int64_t LowestVirt = 0;
};

MemoryState& State() {
    static MemoryState state;
    return state;
}

// The value in kB of the line "field: N kB" of a /proc file, in bytes; -1 when absent.
int64_t ProcField(const char* path, const std::string& field) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, field.size(), field) != 0 || line.size() <= field.size() ||
            line[field.size()] != ':')
            continue;
        return std::stoll(line.substr(field.size() + 1)) * 1024;
    }
    return -1;
}

int64_t FreePhysical() {
    int64_t available = ProcField("/proc/meminfo", "MemAvailable");
    if (available >= 0) return available;
    long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    return (pages > 0 && size > 0) ? int64_t(pages) * size : 0;
}

int64_t FreeAddressSpace() {
    int64_t limit = kUserAddressSpace;
    rlimit rl{};
    if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY &&
        rl.rlim_cur < rlim_t(kUserAddressSpace))
        limit = int64_t(rl.rlim_cur);
    int64_t used = ProcField("/proc/self/status", "VmSize");
    if (used < 0) used = 0;
    return limit > used ? limit - used : 0;
}
}  // namespace

MemoryFigures ReadMachineMemory() {
    return MemoryFigures{FreeAddressSpace(), FreePhysical()};
}

void SetMemoryProbe(MemoryProbe* probe) {
    State().Probe = probe;
}

bool MemoryAvailable(int64_t size) {
    MemoryState& s = State();
    MemoryFigures f = s.Probe ? s.Probe->Read() : ReadMachineMemory();
    if (size > std::numeric_limits<int64_t>::max() - kReserve) return false;
    if (size + kReserve > f.FreeAddressSpace) return false;
    int64_t phys = f.FreePhysical - size;
    int64_t virt = f.FreeAddressSpace - size;
    if (s.LowestPhys == 0 || phys < s.LowestPhys) s.LowestPhys = phys;
    if (s.LowestVirt == 0 || virt < s.LowestVirt) s.LowestVirt = virt;
    return true;
}

int64_t LowestPhysMargin() {
    return State().LowestPhys;
}
int64_t LowestVirtMargin() {
    return State().LowestVirt;
}

void ResetMemoryMargins() {
    State().LowestPhys = 0;
    State().LowestVirt = 0;
}
