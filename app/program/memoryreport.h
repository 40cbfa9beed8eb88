#pragma once
// The memory report of the about box: the machine's memory, its swap (the
// page file of the report) and the process's address space, with the
// smallest margins the memory check has seen.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/layer.h"

namespace bv::app {

struct MemoryStatus {
    int MemoryLoad = 0;  // percent of physical memory in use
    int64_t TotalPhys = 0, AvailPhys = 0;
    int64_t TotalPageFile = 0, AvailPageFile = 0;
    int64_t TotalVirtual = 0, AvailVirtual = 0;
};

// The figures of /proc/meminfo text (MemTotal, MemAvailable, SwapTotal,
// SwapFree) and of an address space of addressSpace bytes of which used are
// mapped. Missing lines count 0; MemAvailable falls back to MemFree.
MemoryStatus MemoryStatusOf(std::string_view meminfo, int64_t addressSpace, int64_t used);
// The machine's figures now: /proc/meminfo, the address-space limit
// (RLIMIT_AS, else the 47-bit user space) and VmSize of /proc/self/status.
MemoryStatus ReadMemoryStatus();

// The five lines of the report, joined by "\r\n": load and size of physical
// memory, of the page file and of the address space, then the two margins,
// all sizes in MB.
std::string MemoryReport(const MemoryStatus& m, int64_t lowestPhysMargin, int64_t lowestVirtMargin);

}  // namespace bv::app
