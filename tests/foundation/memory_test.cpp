/*
 * Checks the memory test against fixed figures and then against the real machine, along with the
 * lowest margins it remembers between calls.
 */
#include "foundation/memory.h"

#include <gtest/gtest.h>

using namespace bv::foundation;

namespace {
class FixedMemory : public MemoryProbe {
public:
    MemoryFigures Figures{100000, 50000};
    MemoryFigures Read() override { return Figures; }
};
}  // namespace

TEST(MemoryAvailable, NeedsTheSizeAndAReserveOfAddressSpace) {
    FixedMemory memory;
    {
        MemoryProbeScope probe(&memory);
        ResetMemoryMargins();
        EXPECT_FALSE(MemoryAvailable(100000 - 2047));
        // A refused request leaves the margins alone.
        EXPECT_EQ(LowestVirtMargin(), 0);
        EXPECT_TRUE(MemoryAvailable(100000 - 2048));
        EXPECT_EQ(LowestVirtMargin(), 2048);
        // This is -47952: too little free physical memory is noted but doesn't refuse the request.
        EXPECT_EQ(LowestPhysMargin(), 50000 - 97952);
        EXPECT_TRUE(MemoryAvailable(10));
        EXPECT_EQ(LowestVirtMargin(), 2048);  // the smallest stays
        // Adding the reserve to this size would overflow, yet the answer must be no.
        EXPECT_FALSE(MemoryAvailable(INT64_MAX));
    }
    ResetMemoryMargins();
}

TEST(MemoryAvailable, ReadsThisMachine) {
    MemoryFigures f = ReadMachineMemory();
    EXPECT_GT(f.FreePhysical, 0);
    EXPECT_GT(f.FreeAddressSpace, int64_t(1) << 20);
    EXPECT_TRUE(MemoryAvailable(1 << 20));
    EXPECT_FALSE(MemoryAvailable(int64_t(1) << 48));
    ResetMemoryMargins();
}
