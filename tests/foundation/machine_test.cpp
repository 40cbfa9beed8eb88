/*
 * Checks the memory test, the cursor stack and the number question together, with fakes for the
 * machine's figures and for the user. The fakes are installed through process-wide setters, so
 * each test that sets one must take it out again before its local fake is gone.
 */
#include <gtest/gtest.h>

#include "foundation/asknumber.h"
#include "foundation/cursor.h"
#include "foundation/memory.h"

namespace {
class FixedMemory : public MemoryProbe {
public:
    // The first figure is the free address space, the second the free physical memory.
    MemoryFigures Figures{100000, 50000};
    MemoryFigures Read() override { return Figures; }
};
}  // namespace

TEST(MemoryAvailable, NeedsTheSizeAndAReserveOfAddressSpace) {
    FixedMemory memory;
    SetMemoryProbe(&memory);
    ResetMemoryMargins();
    // Would leave 2047 bytes, one less than the reserve of 2048 that must remain. A refused
    // request does not touch the recorded margins.
    EXPECT_FALSE(MemoryAvailable(100000 - 2047));
    EXPECT_EQ(LowestVirtMargin(), 0);
    EXPECT_TRUE(MemoryAvailable(100000 - 2048));
    EXPECT_EQ(LowestVirtMargin(), 2048);
    // This margin is -47952: too little physical memory is recorded but does not refuse the
    // request.
    EXPECT_EQ(LowestPhysMargin(), 50000 - 97952);
    EXPECT_TRUE(MemoryAvailable(10));
    EXPECT_EQ(LowestVirtMargin(), 2048);  // the smallest stays
    // Adding the reserve to this size would overflow, so the refusal also covers the arithmetic.
    EXPECT_FALSE(MemoryAvailable(INT64_MAX));
    SetMemoryProbe(nullptr);
    ResetMemoryMargins();
}

TEST(MemoryAvailable, ReadsThisMachine) {
    MemoryFigures f = ReadMachineMemory();
    EXPECT_GT(f.FreePhysical, 0);
    EXPECT_GT(f.FreeAddressSpace, int64_t(1) << 20);
    EXPECT_TRUE(MemoryAvailable(1 << 20));
    // 2^48 bytes is 256 TiB, more than an ordinary 64-bit process can address.
    EXPECT_FALSE(MemoryAvailable(int64_t(1) << 48));
    ResetMemoryMargins();
}

TEST(CursorStack, RestoresSavedShapesAndCountsDeepPushes) {
    ResetCursorStack();
    SetCursor(CursorShape::Arrow);
    PushCursor();
    SetCursor(CursorShape::Wait);
    // With the first push this makes 34 levels, of which 33 are saved; levels 2 to 33 all hold
    // Wait.
    for (int i = 0; i < 33; ++i) PushCursor();  // depth 34: not saved
    SetCursor(CursorShape::Cross);
    PopCursor();  // level 34 restores nothing
    EXPECT_EQ(CurrentCursor(), CursorShape::Cross);
    for (int i = 0; i < 32; ++i) PopCursor();
    EXPECT_EQ(CurrentCursor(), CursorShape::Wait);
    PopCursor();
    EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
    EXPECT_EQ(CursorDepth(), 0);
    // A pop on the empty stack leaves the depth at 0.
    PopCursor();
    EXPECT_EQ(CursorDepth(), 0);
    ResetCursorStack();
}

namespace {
class TypedNumber : public AskNumberPort {
public:
    bool Confirm = true;
    std::string Typed, Prefilled;
    int MaxLength = 0;
    bool Ask(void*, const allStrng&, allStrng& text, int maxLength) override {
        // Saved first, because text is also where the reply goes.
        Prefilled = text.Str();
        MaxLength = maxLength;
        text = Typed;
        return Confirm;
    }
};
}  // namespace

TEST(AskNumber, TypedNumberOrTheDefault) {
    TypedNumber dialog;
    SetAskNumberPort(&dialog);
    dialog.Typed = " 42 ";
    EXPECT_EQ(AskNumber(nullptr, "Antal", 7), 42);
    EXPECT_EQ(dialog.Prefilled, "7");
    EXPECT_EQ(dialog.MaxLength, 5);
    // A number may have blanks around it and one sign, but nothing else; any other text gives the
    // default.
    for (const char* bad : {"", "4x", "--1", "+-1", "1 2"}) {
        dialog.Typed = bad;
        EXPECT_EQ(AskNumber(nullptr, "Antal", 7), 7) << bad;
    }
    dialog.Typed = "-12";
    EXPECT_EQ(AskNumber(nullptr, "Antal", 7), -12);
    // The typed -12 is still there, but without confirmation it is ignored.
    dialog.Confirm = false;
    EXPECT_EQ(AskNumber(nullptr, "Antal", 7), 7);
    SetAskNumberPort(nullptr);
    EXPECT_EQ(AskNumber(nullptr, "Antal", 9), 9);
}
