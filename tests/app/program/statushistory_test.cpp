/*
 * Checks the three-panel message history of the status bar and the filter that decides whether a
 * message is new. A push moves older messages one panel to the right and drops the fourth; the
 * filter compares MyMsg with LastShownMsg and stores what it takes, so its answer depends on the
 * calls before it.
 */
#include "app/program/statushistory.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/mymsg.h"

using namespace bv::app;

TEST(StatusHistory, NewestStandsLeftAndTheFourthPushesTheOldestOut) {
    StatusHistory h;
    EXPECT_TRUE(h.Push("one"));
    EXPECT_TRUE(h.Push("two"));
    EXPECT_TRUE(h.Push("three"));
    EXPECT_EQ(h.Panel[0].Str(), "three");
    EXPECT_EQ(h.Panel[1].Str(), "two");
    EXPECT_EQ(h.Panel[2].Str(), "one");
    h.Push("four");
    EXPECT_EQ(h.Panel[0].Str(), "four");
    EXPECT_EQ(h.Panel[1].Str(), "three");
    EXPECT_EQ(h.Panel[2].Str(), "two");
}

TEST(StatusHistory, EmptyMessageChangesNothing) {
    StatusHistory h;
    EXPECT_FALSE(h.Push(""));
    EXPECT_FALSE(h.Shown);
    h.Push("one");
    EXPECT_FALSE(h.Push(""));
    EXPECT_EQ(h.Panel[0].Str(), "one");
    EXPECT_TRUE(h.Panel[1].Empty());
}

TEST(StatusHistory, LongMessageIsCutTo160) {
    StatusHistory h;
    h.Push(MyMsgStrng(std::string(200, 'x')));
    EXPECT_EQ(h.Panel[0].Length(), 160);
}

TEST(StatusHistory, WidthsGiveTheNewestHalfTheBar) {
    struct {
        int w, first, other;
    } cases[] = {{545, 272, 136}, {400, 200, 100}, {3, 0, 0}, {727, 362, 181}};
    // The widths come from a quarter cut to a whole number, which the newest panel gets twice: 727
    // / 4 gives 181 and 2 * 181 = 362, where halving 727 directly would give 363.
    for (auto& c : cases) {
        auto widths = StatusHistoryWidths(c.w);
        EXPECT_EQ(widths[0], c.first) << c.w;
        EXPECT_EQ(widths[1], c.other) << c.w;
        EXPECT_EQ(widths[2], c.other) << c.w;
    }
}

TEST(LastShownMsg, SameMessageIsTakenOnce) {
    // Both texts outlive the test, so they are cleared here and again at the end to keep messages
    // from leaking between tests.
    ResetMyMsg();
    ResetLastShownMsg();
    EXPECT_FALSE(TakeNewMyMsg());  // both empty at start
    MyMsg() = "signatur";
    EXPECT_TRUE(TakeNewMyMsg());
    EXPECT_EQ(LastShownMsg().Str(), "signatur");
    EXPECT_FALSE(TakeNewMyMsg());
    MyMsg() = "next";
    EXPECT_TRUE(TakeNewMyMsg());
    EXPECT_EQ(LastShownMsg().Str(), "next");
    ResetMyMsg();
    ResetLastShownMsg();
}
