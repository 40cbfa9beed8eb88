/*
 * Checks day stepping on texts made of a weekday word and a date, with a fixed clock for texts
 * that lack the date.
 */
#include "foundation/dates.h"

#include <gtest/gtest.h>

#include "fixed_clock.h"
#include "foundation/codepage.h"
#include "foundation/timestamp.h"

using namespace bv::foundation;

namespace {
// The time stamp is reset around each test so that no time from another clock carries over.
class ClockTest : public ::testing::Test {
protected:
    FixedClock clock;
    ClockPortScope clockScope{&clock};
    void SetUp() override { ResetTimeStamp(); }
    void TearDown() override { ResetTimeStamp(); }
};
}  // namespace

// The weekday is stepped from the word, not worked out from the date: Måndag and 1461 days give
// 1461 mod 7 = 5, so Lördag. A negative step changes nothing, and the weekday is padded to 8
// columns.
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
        // no weekday word: the date's own weekday, not the last entry's
        {"2026-12-24", 0, "Torsdag 2026-12-24"},
        {"2026-12-24", 1, "Fredag  2026-12-25"},
        {" 2024-02-29", 0, "Torsdag 2024-02-29"},
    };
    for (auto& c : cases) EXPECT_EQ(AddDaysText(Cp(c.s), c.n), Cp(c.want)) << c.s << " " << c.n;
}

TEST_F(ClockTest, AddDaysTextWithoutAYearStepsFromToday) {
    // The fixed clock says 2026-12-21, and 11 days later is 2027-01-01.
    EXPECT_EQ(AddDaysText(Cp("Måndag"), 11), Cp("Fredag  2027-01-01"));
    EXPECT_EQ(AddDaysText("", 0), Cp("Måndag  2026-12-21")) << "today is a Monday";
}
