/*
 * Decides whether a large allocation may go ahead by comparing it with the address space left to
 * the process. The figures come from an installed probe, or else from /proc and system calls. Free
 * physical memory never causes a refusal; it only feeds the recorded margin. Probe and margins
 * live in the current core.
 */
#include "foundation/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "foundation/core.h"

namespace bv::foundation {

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
    return CurrentCore().Part<MemoryState>(CoreSlot::Memory);
}

int64_t FreePhysical() {
    int64_t available = ProcKbField(ProcFileText("/proc/meminfo"), "MemAvailable");
    if (available >= 0) return available;
    // Without MemAvailable, the count of free pages times the page size serves instead.
    long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    return (pages > 0 && size > 0) ? int64_t(pages) * size : 0;
}

int64_t FreeAddressSpace() {
    const int64_t limit = AddressSpaceLimit(), used = MappedBytes();
    return limit > used ? limit - used : 0;
}
}  // namespace

int64_t ProcKbField(std::string_view text, std::string_view field) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The length test makes the index of the colon valid, and the colon keeps a field from
        // matching a longer name that starts the same way.
        if (line.size() <= field.size() || line.substr(0, field.size()) != field ||
            line[field.size()] != ':')
            continue;
        std::string_view rest = line.substr(field.size() + 1);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        // /proc writes plain digits; from_chars reads them as such in any locale.
        int64_t kb = 0;
        const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), kb);
        // Parsing stops at the blank before "kB", so trailing text is no error: "2048 kB" gives
        // 2048 * 1024 = 2097152.
        if (r.ec != std::errc() || r.ptr == rest.data()) return -1;
        return kb * 1024;
    }
    return -1;
}

std::string ProcFileText(const char* path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int64_t AddressSpaceLimit() {
    rlimit rl{};
    if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY &&
        rl.rlim_cur < rlim_t(kUserAddressSpace))
        return int64_t(rl.rlim_cur);
    return kUserAddressSpace;
}

int64_t MappedBytes() {
    const int64_t used = ProcKbField(ProcFileText("/proc/self/status"), "VmSize");
    // An unreadable size counts as nothing mapped, which leaves the whole limit as free.
    return used < 0 ? 0 : used;
}

MemoryFigures ReadMachineMemory() {
    return MemoryFigures{FreeAddressSpace(), FreePhysical()};
}

void SetMemoryProbe(MemoryProbe* probe) {
    State().Probe = probe;
}

MemoryProbe* GetMemoryProbe() {
    return State().Probe;
}

bool MemoryAvailable(int64_t size) {
    MemoryState& s = State();
    MemoryFigures f = s.Probe ? s.Probe->Read() : ReadMachineMemory();
    // Tested first, because adding the reserve to a size near the 64-bit maximum would overflow.
    if (size > std::numeric_limits<int64_t>::max() - kReserve) return false;
    // With 10000 bytes free, a size of 7952 passes and 7953 is refused.
    if (size + kReserve > f.FreeAddressSpace) return false;
    int64_t phys = f.FreePhysical - size;
    int64_t virt = f.FreeAddressSpace - size;
    // Zero stands for no margin yet. The physical margin can go negative, since only address space
    // is checked above.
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

}  // namespace bv::foundation
