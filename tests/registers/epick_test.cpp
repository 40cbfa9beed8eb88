/*
 * Drives the pick classes for controls, courses and descriptions through a scripted window,
 * without a user. A pick's constructor gathers the register's lines, runs the window installed by
 * PickWindowScope and keeps the answer, which OkExec, Alla, Antal and the lookups then report. The
 * scope and the window's script must therefore be in place before the pick is built. The last test
 * checks the state behind the window's "all" button by itself.
 */
#include "registers/epick.h"

#include <gtest/gtest.h>

#include "coursedata_fixture.h"

using namespace bv::registers;

namespace {

// The user of the pick window: chooses the lines of choose (indexes) and
// answers ok; remembers what the window was shown.
class ScriptedPickWindow : public PickWindowPort {
public:
    std::vector<int> choose;
    bool ok = true;
    int runs = 0;
    std::string caption;
    std::vector<std::string> lines;
    // Marks the chosen lines even when ok is false, so a cancelled window with a selection can be
    // played too. The indexes in choose must lie within the lines shown, since selected is indexed
    // without a check.
    bool Run(std::string_view c, bool, bool, const std::vector<std::string>& l,
             std::vector<bool>& selected) override {
        ++runs;
        caption = c;
        lines = l;
        selected.assign(l.size(), false);
        for (int i : choose) selected[size_t(i)] = true;
        return ok;
    }
};

class PickTest : public CourseDataTest {
protected:
    ScriptedPickWindow window;
    void SetUp() override {
        CourseDataTest::SetUp();
        MakeAll();
        ASSERT_TRUE(OpenDataSet());
    }
};

// The controls are added as 33, 31, 32 but shown as 31, 32, 33, so indexes 0 and 1 mean n31 and
// n32.
TEST_F(PickTest, HandsTheChosenRecordsOverInKeyOrder) {
    AddControl("33");
    int32_t n31 = AddControl("31");
    int32_t n32 = AddControl("32");
    PickWindowScope scope(&window);
    window.choose = {0, 1};
    TKontrPick pick("kontroller", true);
    EXPECT_EQ(window.caption, "kontroller");
    EXPECT_EQ(window.lines, (std::vector<std::string>{"31", "32", "33"}));
    ASSERT_TRUE(pick.OkExec());
    EXPECT_EQ(pick.Antal(), 2);
    EXPECT_FALSE(pick.Alla());
    // Fetching a picked record also loads it into the working record, which the next line relies
    // on.
    EXPECT_EQ(pick.GetPickData(0), n31);
    EXPECT_EQ(CourseData().Kontr.KodNr, "31");
    EXPECT_EQ(pick.GetPickData(1), n32);
    // Two records were picked, so index 2 lies past the end and gives -1.
    EXPECT_EQ(pick.GetPickData(2), -1);
    EXPECT_EQ(pick.CheckPickStr("32"), 1);
    // 33 was shown but not chosen; the lookup goes by the selection and not by the register.
    EXPECT_EQ(pick.CheckPickStr("33"), -1);
}

// OkExec needs both an OK and at least one chosen line. Alla looks at the selection alone:
// cancelling with both lines marked gives OkExec false and Alla true.
TEST_F(PickTest, OkExecAnswersAsTabled) {
    AddCourse("A", {});
    AddCourse("B", {});
    struct {
        std::vector<int> choose;
        bool ok;
        bool okExec, alla;
    } cases[] = {
        {{0, 1}, true, true, true},
        {{1}, true, true, false},
        {{}, true, false, false},
        {{0, 1}, false, false, true},
    };
    PickWindowScope scope(&window);
    for (auto& c : cases) {
        window.choose = c.choose;
        window.ok = c.ok;
        TBanPick pick("banor", true);
        EXPECT_EQ(pick.OkExec(), c.okExec);
        EXPECT_EQ(pick.Alla(), c.alla);
    }
}

// With no lines to show the constructor skips the window, and the pick then answers like one where
// nothing was chosen.
TEST_F(PickTest, AnEmptyRegisterShowsNoWindow) {
    PickWindowScope scope(&window);
    TRutbPick pick("rutor", false);
    EXPECT_EQ(window.runs, 0);
    EXPECT_FALSE(pick.OkExec());
    EXPECT_EQ(pick.GetPickData(0), -1);
}

TEST_F(PickTest, DescriptionLinesJoinSearchWordAndText) {
    AddDescription("STEN", "sten, block", 4);
    PickWindowScope scope(&window);
    window.choose = {0};
    TRutbPick pick("rutor", false);
    EXPECT_EQ(window.lines, std::vector<std::string>{"STEN sten, block"});
}

TEST(PickForm, TheAllButtonGoesAllNoneAll) {
    PickFormState s;
    bool all = false;
    // With no lines there is nothing to toggle: the press is refused and the caption stays.
    EXPECT_FALSE(s.PressAll(0, all));
    EXPECT_EQ(s.AllCaption(), "&Alla");
    ASSERT_TRUE(s.PressAll(3, all));
    EXPECT_TRUE(all);
    EXPECT_EQ(s.AllCaption(), "&Ingen");
    ASSERT_TRUE(s.PressAll(3, all));
    EXPECT_FALSE(all);
    EXPECT_EQ(s.AllCaption(), "&Alla");
    // The number chosen is left out when it is zero; otherwise it stands in three places before
    // the total.
    EXPECT_EQ(PickStatusText(0, 12), " [ 12]");
    EXPECT_EQ(PickStatusText(3, 12), "  3 [ 12]");
}

}  // namespace
