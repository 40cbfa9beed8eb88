#include "app/program/memoryreport.h"

#include <gtest/gtest.h>

using namespace bv::app;

namespace {
const char* const Meminfo =
    "MemTotal:       16384000 kB\n"
    "MemFree:         1000000 kB\n"
    "MemAvailable:    4096000 kB\n"
    "SwapTotal:       2048000 kB\n"
    "SwapFree:        1536000 kB\n";
constexpr int64_t MB = 1024 * 1024;
}  // namespace

TEST(MemoryReport, FiguresOfMeminfoAndTheAddressSpace) {
    MemoryStatus m = MemoryStatusOf(Meminfo, 1000 * MB, 250 * MB);
    EXPECT_EQ(m.TotalPhys, int64_t(16384000) * 1024);
    EXPECT_EQ(m.AvailPhys, int64_t(4096000) * 1024);
    EXPECT_EQ(m.MemoryLoad, 75);
    EXPECT_EQ(m.AvailVirtual, 750 * MB);
    // without MemAvailable (old kernels) the free memory serves
    EXPECT_EQ(MemoryStatusOf("MemTotal: 100 kB\nMemFree: 40 kB\n", 0, 0).AvailPhys, 40 * 1024);
}

TEST(MemoryReport, FiveLinesInMegabytes) {
    MemoryStatus m = MemoryStatusOf(Meminfo, 1000 * MB, 250 * MB);
    EXPECT_EQ(MemoryReport(m, 300 * MB + MB / 4, 7 * MB),
              "system 75% av totalt 16000mb\r\npagefile 25% av totalt 2000mb\r\n"
              "virtual 25% av totalt 1000mb\r\nsystemleft 300mb\r\ntotalleft  7mb");
}

TEST(MemoryReport, NoSwapIsNoneInUse) {
    MemoryStatus m = MemoryStatusOf("MemTotal: 1024 kB\nMemAvailable: 1024 kB\n", MB, 0);
    EXPECT_EQ(MemoryReport(m, 0, 0),
              "system 0% av totalt 1mb\r\npagefile  0% av totalt 0mb\r\n"
              "virtual  0% av totalt 1mb\r\nsystemleft  0mb\r\ntotalleft  0mb");
}

TEST(MemoryReport, TheMachineHasMemory) {
    MemoryStatus m = ReadMemoryStatus();
    EXPECT_GT(m.TotalPhys, 0);
    EXPECT_GT(m.AvailPhys, 0);
    EXPECT_LE(m.AvailPhys, m.TotalPhys);
    EXPECT_GT(m.TotalVirtual, m.AvailVirtual);
}
