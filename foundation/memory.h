#pragma once
// The memory check that guards large allocations. A caller whose check fails
// reports "Minnesbrist!!" and ends the program with exit code 8.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/layer.h"
#include "foundation/portscope.h"

namespace bv::foundation {

// The figures the check reads, in bytes.
struct MemoryFigures {
    int64_t FreeAddressSpace;  // address space the process may still map
    int64_t FreePhysical;      // physical memory available to new allocations
};

// The real figures of this machine: MemAvailable of /proc/meminfo, and the
// address-space limit (RLIMIT_AS; when unlimited, the 47-bit user address
// space, 128 TiB) less the process's VmSize of /proc/self/status.
MemoryFigures ReadMachineMemory();

// The value of the line "field: N kB" of a /proc text, in bytes; -1 when
// the line is absent or holds no number.
int64_t ProcKbField(std::string_view text, std::string_view field);
// The whole text of a /proc file; empty when it cannot be read.
std::string ProcFileText(const char* path);
// The address space the process may map: RLIMIT_AS, else the 47-bit user space.
int64_t AddressSpaceLimit();
// The address space the process has mapped (VmSize of /proc/self/status).
int64_t MappedBytes();

// Where the figures come from; tests install a fixed one.
class MemoryProbe {
public:
    virtual ~MemoryProbe() = default;
    virtual MemoryFigures Read() = 0;
};
// Null restores the machine's own figures.
void SetMemoryProbe(MemoryProbe* probe);
MemoryProbe* GetMemoryProbe();
using MemoryProbeScope = PortScope<MemoryProbe, SetMemoryProbe, GetMemoryProbe>;

// Whether size bytes may be allocated: false when size + 2048 exceeds the free
// address space. Keeps the smallest margins it has seen.
bool MemoryAvailable(int64_t size);

// The smallest free physical memory less the requested size seen so far; 0 before the first check.
int64_t LowestPhysMargin();
// The same for the free address space.
int64_t LowestVirtMargin();
void ResetMemoryMargins();

}  // namespace bv::foundation
