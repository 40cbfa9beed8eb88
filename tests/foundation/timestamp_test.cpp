/*
 * Checks the time stamp and the stopwatch against a clock set by hand. The stamp is a stored text
 * that changes only on RefreshTimeStamp, and its parts are read from that copy. The stopwatch is a
 * stack of start times. Both are global, so the fixture resets them around each test.
 */
#include "foundation/timestamp.h"

#include <gtest/gtest.h>

#include "fixed_clock.h"
#include "foundation/codepage.h"
#include "foundation/stopwatch.h"

using namespace bv::foundation;

namespace {
class TimeStampTest : public ::testing::Test {
protected:
    FixedClock clock;
    // Declared after clock, so the port is removed before the clock is destroyed.
    ClockPortScope clockScope{&clock};
    void SetUp() override {
        ResetTimeStamp();
        ResetStopwatch();
    }
    void TearDown() override {
        ResetTimeStamp();
        ResetStopwatch();
    }
};
}  // namespace

TEST_F(TimeStampTest, TimeStampAndItsParts) {
    RefreshTimeStamp();
    EXPECT_EQ(TimeStamp(), Cp("Måndag  2026-12-21 10:41:19"));
    EXPECT_EQ(TimeStampSeconds(), 10 * 3600 + 41 * 60 + 19);
    // Kind 23 is the month before the stamp's and 24 the year before; 11 and 25 lie outside the
    // known kinds and give an empty text.
    struct {
        int kind;
        const char* want;
    } cases[] = {
        {12, "2026-12"},
        {13, "261221"},
        {14, "Måndag  2026-12-21 10:41:19"},
        {17, "Måndag  261221"},
        {18, "2026-00"},
        {19, "2026-12-21"},
        {20, "10"},
        {21, "2026-12-21 10:41:19"},
        {22, "Måndag  "},
        {23, "2026-11"},
        {24, "2025-00"},
        {11, ""},
        {25, ""},
    };
    for (auto& c : cases) EXPECT_EQ(TimeStampPart(c.kind), Cp(c.want)) << c.kind;
    clock.Time = {2027, 1, 3, 0, 0, 5, 7};
    EXPECT_EQ(TimeStampPart(23), "2026-11");  // not refreshed yet
    RefreshTimeStamp();
    // The month before January wraps to December of the year before.
    EXPECT_EQ(TimeStampPart(23), "2026-12");
    EXPECT_EQ(TimeStampPart(22), Cp("Söndag  "));
}

TEST_F(TimeStampTest, StopwatchCountsAcrossMidnight) {
    clock.Time = {2026, 12, 21, 23, 59, 0, 1};
    EXPECT_EQ(StartClock(), 1);
    clock.Time = {2026, 12, 22, 0, 1, 0, 2};
    // Reads the time without stopping; StopClock gives the same text but also takes the entry off
    // the stack.
    EXPECT_EQ(ClockText(7), "000002:00");
    EXPECT_EQ(StopClock(7), "000002:00");
    EXPECT_EQ(StopwatchDepth(), 0);
}

// The 26th start reuses slot 25 with a start 30 seconds later, so stopping it after 10 more
// seconds gives 10, while slot 1 shows 40.
TEST_F(TimeStampTest, StopwatchStackOverwritesTheTopWhenFull) {
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(StartClock(), i);
    clock.Time.Second += 30;
    EXPECT_EQ(StartClock(), 25);
    clock.Time.Second += 10;
    EXPECT_EQ(StopClock(9), "000:10");
    EXPECT_EQ(ClockText(9, 1), "000:40");
    // A slot number beyond the depth means the top.
    EXPECT_EQ(ClockText(9, 99), "000:40");  // the top, now 24
}
