/*
 * Checks the sheet's optional parts on plain records, with no printer: how three choices are
 * packed into a report setting and read back, how length and climb are written out, and which rows
 * close a group of three controls. The flags count only when the mark byte beside them is right,
 * so a setting without the mark behaves as if nothing were chosen.
 */
#include "printing/sheets/sheetlayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

using namespace bv::printing;

namespace {

ReportSetting Zeroed() {
    return ReportSetting{};
}

TrackRec Course(std::initializer_list<const char*> codes) {
    TrackRec t;
    ClearRec(t);
    // Antal is both the count and the next free index, so the record has to be cleared before the
    // first code goes in.
    for (const char* c : codes) t.KodNr[t.Antal++] = c;
    return t;
}

}  // namespace

TEST(SheetLayout, TheOptionsAreReadOnlyUnderTheirMarkAndKeepTheOtherBytes) {
    ReportSetting s = Zeroed();
    EXPECT_FALSE(SheetLayoutOf(s).ThirdRowLines || SheetLayoutOf(s).Climb ||
                 SheetLayoutOf(s).Kilometres);
    // A stored setting with anything but the mark in the byte before prints as before.
    s.LayoutFlags = 0xFF;
    // One below the mark 'L' (0x4C): even a near miss with all flags set must read as no options.
    s.LayoutMark = 0x4B;
    EXPECT_FALSE(SheetLayoutOf(s).ThirdRowLines || SheetLayoutOf(s).Climb ||
                 SheetLayoutOf(s).Kilometres);
    // Nothing chosen on a setting that never had options: not a byte changes.
    s = Zeroed();
    s.Reserved4[0] = 7;
    SetSheetLayout(s, {});
    ReportSetting z = Zeroed();
    z.Reserved4[0] = 7;
    // Comparing the whole object shows that storing an empty choice does not write the mark
    // either.
    EXPECT_EQ(std::memcmp(static_cast<const void*>(&s), static_cast<const void*>(&z), sizeof s), 0);
    struct {
        SheetLayout l;
        uint8_t flags;
    } cases[] = {{{true, false, false}, 1},
                 {{false, true, false}, 2},
                 {{false, false, true}, 4},
                 {{true, true, true}, 7},
                 {{false, false, false}, 0}};
    // The cases share one setting, so each must replace the flags of the one before. The last
    // takes them from 7 to 0 and keeps the mark, unlike the empty choice on an unmarked setting
    // above.
    for (auto& c : cases) {
        SetSheetLayout(s, c.l);
        EXPECT_EQ(s.LayoutMark, 'L');
        EXPECT_EQ(s.LayoutFlags, c.flags);
        const SheetLayout back = SheetLayoutOf(s);
        EXPECT_EQ(back.ThirdRowLines, c.l.ThirdRowLines);
        EXPECT_EQ(back.Climb, c.l.Climb);
        EXPECT_EQ(back.Kilometres, c.l.Kilometres);
        EXPECT_EQ(s.Reserved4[0], 7);
        EXPECT_EQ(s.Pictures[4].Divisor, 0);
    }
}

// Metres are padded to seven places. Kilometres are rounded to one decimal, halves upwards: 12050
// is 12.05 and becomes 12.1. The climb text stays empty when the option is off or the rise is 0.
TEST(SheetLayout, LengthAndClimbTexts) {
    TrackRec t = Course({});
    struct {
        int32_t length;
        int16_t rise;
        SheetLayout l;
        const char* lengthText;
        const char* climbText;
    } cases[] = {
        {2420, 120, {}, "   2420", ""},
        {2420, 120, {false, true, true}, "2.4 km", "120 m"},
        {2460, 0, {false, true, true}, "2.5 km", ""},
        {12050, 35, {false, false, true}, "12.1 km", ""},
        {0, 5, {false, true, false}, "      0", "5 m"},
    };
    for (auto& c : cases) {
        t.BanSize[0] = c.length;
        t.Rise = c.rise;
        EXPECT_EQ(SheetLengthText(t, c.l), c.lengthText) << c.length;
        EXPECT_EQ(SheetClimbText(t, c.l), c.climbText) << c.rise;
    }
}

TEST(SheetLayout, EveryThirdNumberedControlEndsAThird) {
    // Rows: S1 (1), 31..33 numbered 1..3, T1 not counted, 34..36 numbered 4..6, M1.
    const TrackRec t = Course({"S1", "31", "32", "33", "T1", "34", "35", "36", "M1"});
    // The caller counts the T rows and raises the count before asking about the row itself. A
    // control's number is then r - 1 - tCount: row 4 gives 3, and row 8 gives 8 - 1 - 1 = 6.
    // Without the count the second third would end at row 7.
    int tCount = 0;
    std::vector<int> ends;
    for (int r = 1; r <= 9; ++r) {
        if (r == 5) ++tCount;
        if (EndsThirdControl(t, r, tCount)) ends.push_back(r);
    }
    EXPECT_EQ(ends, (std::vector<int>{4, 8}));
    EXPECT_EQ(ThirdRowLineWidth(12), 10);
    EXPECT_EQ(ThirdRowLineWidth(10), 8);
}
