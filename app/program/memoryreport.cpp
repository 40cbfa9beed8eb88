/*
 * Turns /proc/meminfo text and the process's address-space figures into a MemoryStatus, and that
 * into the Swedish report text. ReadMemoryStatus gathers the machine's inputs and leaves the
 * arithmetic to MemoryStatusOf, which works on whatever text it is given. Sizes stay in bytes
 * until MemoryReport formats them.
 */
#include "app/program/memoryreport.h"

#include <cstdio>

#include "foundation/memory.h"

namespace bv::app {

namespace {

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
        int64_t v = ProcKbField(meminfo, name);
        return v < 0 ? 0 : v;
    };
    MemoryStatus m;
    m.TotalPhys = field("MemTotal");
    // Read without the field helper: that would turn a missing line into 0, and the fallback below
    // tests for a negative value.
    m.AvailPhys = ProcKbField(meminfo, "MemAvailable");
    if (m.AvailPhys < 0) m.AvailPhys = field("MemFree");
    m.TotalPageFile = field("SwapTotal");
    m.AvailPageFile = field("SwapFree");
    m.TotalVirtual = addressSpace;
    // Held at 0 when more is mapped than the limit allows.
    m.AvailVirtual = addressSpace > used ? addressSpace - used : 0;
    // Adding 0.5 rounds to the nearest percent: total 8000 with 3000 available gives 62.5, stored
    // as 63.
    m.MemoryLoad = int(UsedPercent(m.TotalPhys, m.AvailPhys) + 0.5);
    return m;
}

MemoryStatus ReadMemoryStatus() {
    return MemoryStatusOf(ProcFileText("/proc/meminfo"), AddressSpaceLimit(), MappedBytes());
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

}  // namespace bv::app
