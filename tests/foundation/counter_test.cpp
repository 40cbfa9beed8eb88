/*
 * Tests the nested progress counters against fake windows and a fake event pump. Opening a counter
 * raises the depth and may ask the window port for a window; setting a line writes to a bar of the
 * innermost counter and lets pending events run. The fakes keep a record for each window made,
 * which stays readable after the window is closed. Depth and the cancel flag outlive single
 * windows, so the fixture resets the counters before and after each test.
 */
#include "foundation/counter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/codepage.h"
#include "foundation/events.h"
#include "foundation/mymsg.h"

using namespace bv::foundation;

namespace {

struct FakeCounter;

// Records what the counter code asks of its windows.
struct FakeCounters : CounterWindowPort {
    struct Made {
        bool canc;
        int lines, count;
        std::string name;
        // Cleared by the window's destructor, while the record itself stays in made.
        bool alive = true;
        std::map<int, std::string> bars;
    };
    std::vector<Made> made;
    // Makes MakeCounter return null, as when a dialog can't be created.
    bool refuse = false;
    std::unique_ptr<CounterWindow> MakeCounter(void*, bool canc, int lines, int count,
                                               const allStrng& name) override;
    int Alive() const {
        int n = 0;
        for (auto& m : made) n += m.alive;
        return n;
    }
};

// Finds its record by index, not by pointer, because made may move its elements when a later
// window is added.
struct FakeCounter : CounterWindow {
    FakeCounters* all;
    size_t index;
    FakeCounter(FakeCounters* a, size_t i) : all(a), index(i) {}
    ~FakeCounter() override { all->made[index].alive = false; }
    void SetBarText(int bar, std::string_view text) override {
        all->made[index].bars[bar] = std::string(text);
    }
    bool AbortedCounter() const override { return CounterCancelled(); }
};

std::unique_ptr<CounterWindow> FakeCounters::MakeCounter(void*, bool canc, int lines, int count,
                                                         const allStrng& name) {
    if (refuse) return nullptr;
    made.push_back({canc, lines, count, name.Str(), true, {}});
    return std::make_unique<FakeCounter>(this, made.size() - 1);
}

struct CountingPump : EventPumpPort {
    int calls = 0;
    void ProcessPendingEvents() override { ++calls; }
};

int owner;  // stands for the window that opens the counters

// The fakes are declared before their scopes, so the scopes end first and no port is left pointing
// at a destroyed fake. TearDown runs before either goes, so a window released by the reset can
// still mark its record.
class Counter : public ::testing::Test {
protected:
    FakeCounters windows;
    CountingPump pump;
    CounterWindowPortScope windowsScope{&windows};
    EventPumpPortScope pumpScope{&pump};
    void SetUp() override {
        ResetCounters();
        ResetMyMsg();
    }
    void TearDown() override { ResetCounters(); }
};

// The line count is limited: 3 lines give a window of 1 bar and 40 give 8. The count passed on is
// the depth with the new counter included, here 1 and then 2.
TEST_F(Counter, OpenMakesWindowWithLinesCaptionAndDepth) {
    OpenCounter(&owner, 3, "kopierar");
    OpenCancelCounter(&owner, 40, "importerar");
    ASSERT_EQ(windows.made.size(), 2u);
    EXPECT_FALSE(windows.made[0].canc);
    EXPECT_EQ(windows.made[0].lines, 1);
    EXPECT_EQ(windows.made[0].count, 1);
    EXPECT_EQ(windows.made[0].name, "kopierar");
    EXPECT_TRUE(windows.made[1].canc);
    EXPECT_EQ(windows.made[1].lines, 8);
    EXPECT_EQ(windows.made[1].count, 2);
    CloseCounter();
    CloseCounter();
    EXPECT_EQ(windows.Alive(), 0);
    EXPECT_EQ(CounterDepth(), 0);
}

TEST_F(Counter, LineNumbersSelectBars) {
    struct {
        int line, bar;
    } cases[] = {{2, 0}, {3, 1}, {9, 7}, {10, 0}, {11, 1}, {1, 0}, {0, 0}, {-5, 0}};
    for (auto& c : cases) EXPECT_EQ(CounterBarOf(c.line), c.bar) << c.line;
}

TEST_F(Counter, OneLineCounterTakesLinesOneAndTwoOnItsBar) {
    OpenCounter(&owner, 3, "kopierar");
    SetCounterLine(2, "first");
    EXPECT_EQ(windows.made[0].bars[0], "first");
    SetCounterLine(1, "second");
    EXPECT_EQ(windows.made[0].bars[0], "second");
    // One round of events for each line set.
    EXPECT_EQ(pump.calls, 2);
    CloseCounter();
}

TEST_F(Counter, OemLettersAreRepairedOnTheBar) {
    OpenCounter(&owner, 4, "x");
    SetCounterLine(2, "\x8F\x84r");  // Å ä r in code page 850
    // Compared in code page 1252, so the 850 bytes 0x8F and 0x84 must arrive as 0xC5 and 0xE4.
    EXPECT_EQ(windows.made[0].bars[0], "Åär"_cp);
    SetCounterLine(3, "Åär"_cp);  // already 1252: unchanged
    EXPECT_EQ(windows.made[0].bars[1], "Åär"_cp);
    CloseCounter();
}

TEST_F(Counter, FifthNestedOpenShowsNothingAndItsCloseKeepsTheFourBelow) {
    for (int i = 1; i <= 4; ++i) OpenCounter(&owner, 4, "c" + std::to_string(i));
    ASSERT_EQ(windows.Alive(), 4);
    OpenCounter(&owner, 4, "c5");
    EXPECT_EQ(windows.made.size(), 4u);
    EXPECT_EQ(CounterDepth(), 5);
    SetCounterLine(2, "hidden");
    // The hidden counter's text is dropped; it must not land on the fourth window, which is still
    // the topmost one visible.
    for (auto& m : windows.made) EXPECT_TRUE(m.bars.empty());
    EXPECT_EQ(pump.calls, 1);  // the events are still processed
    CloseCounter();
    EXPECT_EQ(windows.Alive(), 4);
    SetCounterLine(2, "fourth");
    EXPECT_EQ(windows.made[3].bars[0], "fourth");
    for (int i = 0; i < 4; ++i) CloseCounter();
    EXPECT_EQ(windows.Alive(), 0);
}

// The cancel flag survives both the close and an open that makes no window, so a loop around
// several counters can still see it. Making the next window clears it.
TEST_F(Counter, CancelFreezesTheLinesUntilTheNextWindowIsMade) {
    OpenCancelCounter(&owner, 4, "import");
    SetCounterLine(2, "before");
    NoteCounterCancel();
    EXPECT_TRUE(CounterCancelled());
    int pumped = pump.calls;
    SetCounterLine(2, "after");
    EXPECT_EQ(windows.made[0].bars[0], "before");
    EXPECT_EQ(pump.calls, pumped);  // returns at once
    CloseCounter();
    EXPECT_TRUE(CounterCancelled());
    OpenCounter(nullptr, 4, "no owner, no window");
    EXPECT_TRUE(CounterCancelled());
    CloseCounter();
    OpenCounter(&owner, 4, "next");
    EXPECT_FALSE(CounterCancelled());
    CloseCounter();
}

TEST_F(Counter, WithoutOwnerNoWindowIsMadeButTheDepthCounts) {
    OpenCounter(nullptr, 4, "x");
    EXPECT_TRUE(windows.made.empty());
    EXPECT_EQ(CounterDepth(), 1);
    SetCounterLine(2, "nowhere");
    CloseCounter();
    EXPECT_EQ(CounterDepth(), 0);
}

// SetUp emptied the message, so the text found here comes from this open. The close is still
// needed, as for a counter with a window.
TEST_F(Counter, RefusedWindowLeavesAMessage) {
    windows.refuse = true;
    OpenCounter(&owner, 4, "x");
    EXPECT_EQ(MyMsg().Str(), "Kan ej skapa dialog");
    CloseCounter();
}

TEST_F(Counter, UnpairedCloseKeepsTheDepthAtZero) {
    CloseCounter();
    EXPECT_EQ(CounterDepth(), 0);
    OpenCounter(&owner, 4, "x");
    // A depth gone to -1 by the extra close would give 0 here.
    EXPECT_EQ(windows.made.at(0).count, 1);
    CloseCounter();
}

}  // namespace
