/*
 * Checks the arithmetic that sizes and places the main window. A scale in percent comes from the
 * stored setting or else from the screen, enlarges the designed measures, and is lowered if the
 * resulting window would not fit. The layout combines the scale with control sizes supplied by the
 * caller, and two box functions then follow a resize and keep the window inside the available
 * area. Expected values are written out, so a change in rounding shows at once.
 */
#include "app/program/windowscale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/program/mainlayout.h"

using namespace bv::app;

TEST(WindowScale, ScreenSizeGivesTheScale) {
    struct {
        int w, h, scale;
    } cases[] = {{1920, 1080, 100}, {2560, 1440, 133}, {3840, 2160, 200}, {1280, 1024, 100},
                 {800, 600, 100},   {5120, 2880, 300}, {7680, 4320, 300}, {0, 0, 100}};
    // Screens below the designed size, and one reported as 0x0, still give 100, and the largest
    // screen here stops at 300.
    for (auto& c : cases) EXPECT_EQ(ScreenFormScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(WindowScale, StoredScaleHoldsOnlyWithinItsRange) {
    struct {
        int stored, scale;
    } cases[] = {{100, 100}, {150, 150}, {300, 300}, {99, 133}, {301, 133}, {1, 133}, {0, 133}};
    // Both ends of 100 to 300 are accepted. A value outside is not moved to the nearest end but
    // dropped for the screen's own scale, 133 at 2560x1440.
    for (auto& c : cases) EXPECT_EQ(StartFormScale(2560, 1440, c.stored), c.scale) << c.stored;
}

TEST(WindowScale, ScaledRoundsToNearest) {
    EXPECT_EQ(Scaled(545, 150), 818);  // 817.5
    EXPECT_EQ(Scaled(312, 133), 415);  // 414.96
    EXPECT_EQ(Scaled(16, 100), 16);
}

TEST(AnchorBox, EdgesKeepTheirDistanceToTheirSides) {
    // The parent grows from 200x100 to 300x150, so a right edge that is anchored moves by 100 and
    // a bottom edge by 50. Anchored to one side the box shifts, left 10 to 110; anchored to both
    // it stretches, width 30 to 130.
    const Box b{10, 20, 30, 40};
    struct {
        int anchors;
        Box want;
    } cases[] = {
        {AnchorLeft | AnchorTop, {10, 20, 30, 40}},
        {AnchorTop | AnchorRight, {110, 20, 30, 40}},
        {AnchorLeft | AnchorTop | AnchorRight, {10, 20, 130, 40}},
        {AnchorLeft | AnchorBottom, {10, 70, 30, 40}},
        {AnchorRight | AnchorBottom, {110, 70, 30, 40}},
        {AnchorLeft | AnchorTop | AnchorBottom, {10, 20, 30, 90}},
    };
    for (auto& c : cases)
        EXPECT_EQ(AnchorBox(b, c.anchors, 200, 100, 300, 150), c.want) << c.anchors;
}

TEST(MainLayout, DesignedPlacesAtFullScale) {
    MainControlSizes s;
    std::map<std::string, MainControlPlace> at;
    for (auto& p : MainWindowLayout(100, s)) at[std::string(p.Name)] = p;
    // The manual is the one link label: the program has no web site or mail
    // address to link to.
    ASSERT_EQ(at.size(), 13u);
    // Uses count because at[] would insert an empty entry for a missing name; for the same reason
    // the size is checked before the lookups below.
    EXPECT_EQ(at.count("Label1") + at.count("Label2"), 0u);
    EXPECT_EQ(at["Label5"].Place.Left, 20);
    EXPECT_EQ(at["datadirstatusbar"].Place, (Box{0, 64, 545, 19}));
    EXPECT_EQ(at["datastatusbar"].Place.Top, 160);
    // 312 - (1.5 * 19 + 25) = 258.5, rounded away from the bar
    const int row = 312 - 54;
    EXPECT_EQ(at["buttonDataLib"].Place, (Box{16, row, 75, 25}));
    EXPECT_EQ(at["buttonKonfig"].Place.Left, 16 + 75 + 16);
    EXPECT_EQ(at["infobutton"].Place.Left, 16 + 3 * (75 + 16));
    EXPECT_EQ(at["EditFormScale"].Place.Left, 16 + 4 * (75 + 16));
    EXPECT_EQ(at["UpDown1"].Place.Left, at["EditFormScale"].Place.Left + 33);
    EXPECT_EQ(at["quitbutton"].Place.Left, 450);
    EXPECT_EQ(at["quitbutton"].Anchor, AnchorRight | AnchorBottom);
    EXPECT_EQ(at["emainstatusbar1"].Place, (Box{0, 312 - 19, 545, 19}));
}

TEST(MainLayout, ScaleOneAndAHalfEnlargesPositionsAndClient) {
    MainControlSizes s;
    // Button and bar sizes are given, not scaled by the layout: 113 and 38 stand for already
    // enlarged controls, while margins and designed positions are multiplied by 1.5, such as the
    // gap of 16 that becomes 24.
    s.StatusBarHeight = 29;
    s.ButtonWidth = 113;
    s.ButtonHeight = 38;
    std::map<std::string, MainControlPlace> at;
    for (auto& p : MainWindowLayout(150, s)) at[std::string(p.Name)] = p;
    EXPECT_EQ(MainClientWidth(150), 818);
    EXPECT_EQ(MainClientHeight(150), 468);
    EXPECT_EQ(SettingPanelWidth(150), 300);
    EXPECT_EQ(at["PrEnvStatusbar"].Place, (Box{0, 144, 818, 29}));
    EXPECT_EQ(at["Label5"].Place.Left, 30);
    EXPECT_EQ(at["quitbutton"].Place.Left, 675);
    EXPECT_EQ(at["buttonDataLib"].Place.Top, 468 - 82);  // 43.5 + 38 = 81.5
    EXPECT_EQ(at["buttonKonfig"].Place.Left, 24 + 113 + 24);
}

TEST(WindowScale, ALargeWindowTakesTheLargestScaleThatFits) {
    struct {
        int scale, outerW, outerH, availW, availH, want;
    } cases[] = {
        {150, 818, 520, 1024, 740, 150},   // fits: kept
        {300, 1637, 980, 1024, 740, 187},  // width allows 187, height 226
        {300, 1637, 980, 1920, 740, 226},  // the height decides
        {200, 1092, 660, 400, 300, 100},   // never below the designed size
        {120, 0, 0, 800, 600, 120},        // nothing measured yet
    };
    // Each side allows scale * available / outer, cut to a whole number, and the smaller one
    // counts: 300 * 1024 / 1637 gives 187 and 300 * 740 / 980 gives 226. In the fourth case the
    // height allows only 90, so the floor of 100 holds even though the window will not fit.
    for (auto& c : cases)
        EXPECT_EQ(FittingFormScale(c.scale, c.outerW, c.outerH, c.availW, c.availH), c.want)
            << c.scale << " " << c.outerW << "x" << c.outerH;
}

TEST(MainLayout, AWindowIsMovedInsideTheAvailableArea) {
    const Box avail{0, 24, 1024, 744};  // a 1024 x 768 screen below a panel of 24
    struct {
        const char* what;
        Box window, want;
    } cases[] = {
        {"inside: stays", {100, 100, 545, 350}, {100, 100, 545, 350}},
        {"the designed place at scale 150", {380, 389, 818, 520}, {206, 248, 818, 520}},
        {"above and left of the area", {-50, 0, 545, 350}, {0, 24, 545, 350}},
        {"on a screen no longer there", {3000, 2000, 545, 350}, {479, 418, 545, 350}},
        {"larger than the area", {10, 10, 1200, 900}, {0, 24, 1200, 900}},
    };
    // The far edges of the area are 1024 and 24 + 744 = 768, so a window 818 wide and 520 high
    // ends at 1024 - 818 = 206 and 768 - 520 = 248. When the window is larger than the area the
    // top left corner takes precedence, which keeps its upper edge in view.
    for (auto& c : cases) EXPECT_EQ(WindowInside(c.window, avail), c.want) << c.what;
}
