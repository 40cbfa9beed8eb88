#include "app/program/menustates.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"

using namespace bv::app;

TEST(MenuStates, EachGroupFollowsItsRegisterAndRecords) {
    struct {
        RegisterCounts c;
        MainMenuStates want;
    } cases[] = {
        {{false, false, 0, 0, 0}, {false, false, false, false, false}},
        {{true, false, 0, 0, 0}, {true, false, false, false, false}},
        {{true, false, 4, 0, 0}, {true, true, false, false, false}},
        {{true, true, 0, 0, 0}, {true, false, false, false, true}},
        {{true, true, 3, 2, 0}, {true, true, true, false, true}},
        {{true, true, 3, 0, 1}, {true, true, false, true, true}},
    };
    for (auto& t : cases)
        EXPECT_EQ(MenuStatesOf(t.c), t.want) << t.c.DescOpen << t.c.CourseOpen << t.c.DescRecords
                                             << t.c.ControlRecords << t.c.CourseRecords;
}

TEST(MenuStates, DataStatusTellsWhetherTheCourseRegistersAreOpen) {
    EXPECT_EQ(DataStatusText(true), "Aktiva datafiler");
    EXPECT_EQ(DataStatusText(false), "<Inaktiva datafiler>");
}

TEST(Statistics, TwoLinesOnlyWithOpenCourseRegisters) {
    EXPECT_TRUE(StatisticsLines({true, false, 7, 0, 0}).empty());
    auto lines = StatisticsLines({true, true, 1234, 56, 7});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "rutbeskrivningar:  1234 kontroller:    56 [512] ");
    EXPECT_EQ(lines[1], "banor:     7  max kontroller per bana:  35 ");
}

TEST(InfoLine, NamesTheFiveWorkRecordSizes) {
    EXPECT_EQ(WorkRecordSizesText(), "1=2364 2= 32 3=548 4=2348 5=520");
}
