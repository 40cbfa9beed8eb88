#include "foundation/dates.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"
#include "foundation/duration.h"
#include "foundation/stopwatch.h"
#include "foundation/timestamp.h"

namespace {
class FixedClock : public ClockPort {
public:
    LocalTime Time{2026, 12, 21, 10, 41, 19, 1};
    LocalTime Now() override { return Time; }
};

class ClockTest : public ::testing::Test {
protected:
    FixedClock clock;
    void SetUp() override {
        SetClockPort(&clock);
        ResetTimeStamp();
        ResetStopwatch();
    }
    void TearDown() override {
        SetClockPort(nullptr);
        ResetTimeStamp();
        ResetStopwatch();
    }
};
}  // namespace

TEST(AddDaysText, StepsWeekdayAndDateAcrossMonthsAndYears) {
    struct {
        const char* s;
        int n;
        const char* want;
    } cases[] = {
        {"Lördag  2024-02-28", 2, "Måndag  2024-03-01"},
        {"Fredag  2100-02-28", 1, "Lördag  2100-02-29"},
        {"Onsdag  2025-02-28", 1, "Torsdag 2025-03-01"},
        {"Tisdag  2024-12-31", 1, "Onsdag  2025-01-01"},
        {"söndag 2024-01-31", 30, "Tisdag  2024-03-01"},
        {"Mån 2024-04-30", 0, "Måndag  2024-04-30"},
        {"Lördag  2024-02-28", -5, "Lördag  2024-02-28"},
        {"xyz 2000-02-28", 1, "Måndag  2000-02-29"},
        {"Måndag  2024-01-01", 1461, "Lördag  2028-01-01"},
    };
    for (auto& c : cases) EXPECT_EQ(AddDaysText(Cp(c.s), c.n), Cp(c.want)) << c.s << " " << c.n;
}

TEST_F(ClockTest, AddDaysTextWithoutAYearStepsFromToday) {
    EXPECT_EQ(AddDaysText(Cp("Måndag"), 11), Cp("Fredag  2027-01-01"));
}

TEST_F(ClockTest, TimeStampAndItsParts) {
    RefreshTimeStamp();
    EXPECT_EQ(TimeStamp(), Cp("Måndag  2026-12-21 10:41:19"));
    EXPECT_EQ(TimeStampSeconds(), 10 * 3600 + 41 * 60 + 19);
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
    EXPECT_EQ(TimeStampPart(23), "2026-12");
    EXPECT_EQ(TimeStampPart(22), Cp("Söndag  "));
}

TEST_F(ClockTest, StopwatchCountsAcrossMidnight) {
    clock.Time = {2026, 12, 21, 23, 59, 0, 1};
    EXPECT_EQ(StartClock(), 1);
    clock.Time = {2026, 12, 22, 0, 1, 0, 2};
    EXPECT_EQ(ClockText(7), "000002:00");
    EXPECT_EQ(StopClock(7), "000002:00");
    EXPECT_EQ(StopwatchDepth(), 0);
}

TEST_F(ClockTest, StopwatchStackOverwritesTheTopWhenFull) {
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(StartClock(), i);
    clock.Time.Second += 30;
    EXPECT_EQ(StartClock(), 25);
    clock.Time.Second += 10;
    EXPECT_EQ(StopClock(9), "000:10");
    EXPECT_EQ(ClockText(9, 1), "000:40");
    EXPECT_EQ(ClockText(9, 99), "000:40");  // the top, now 24
}

TEST(DurationText, EveryKind) {
    struct {
        int kind;
        int64_t seconds;
        const char* want;
    } cases[] = {
        {4, 125, "002:05"},
        {4, 120, "002"},
        {1, 3725, "01:02"},
        {6, 90061, "01:01:01"},
        {1, -3725, "-1:02"},
        {1, 90061, "01:01"},
        {1, 2 * 86400, "24:00"},
        {2, 125, "000002:05"},
        {3, 60, "0001"},
        {6, 3600, "01:00"},
        {7, 5, "000000:05"},
        {8, 65, "0001:05"},
        {9, -65, "-01:05"},
        {11, 90061, "01:01:01"},
        {11, 86400, "00:00:00"},
        {15, 5400, "1.50"},
        {16, 5400, "01.50"},
        {15, 86400 + 5400, "1.50"},
        {0, 59, "00:00"},
        {0, 86459, "00:00"},
        {0, 60, ""},
        {5, 90061, "01:01:01"},
        {5, 3 * 86400, "03:00:00"},
        {10, 90061, "01:01:01:0"},
        {12, 100, ""},
        {13, 100, ""},
        {14, 100, ""},
        {17, 100, ""},
        {0, -30, "-0:00"},
        {2, 6000000001, "100000000:"},
    };
    for (auto& c : cases)
        EXPECT_EQ(DurationText(c.kind, c.seconds), c.want) << c.kind << " " << c.seconds;
}
