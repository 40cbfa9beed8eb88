/*
 * Checks the rules that turn a control's box text into what is printed in three passes: top,
 * middle and bottom. A text with a separator is split between the passes, and a slash left for the
 * middle pass may become a drawn diagonal instead of a character. Separately, the control code
 * decides which frame a row gets.
 */
#include "printing/boxtext.h"

#include <gtest/gtest.h>

TEST(BoxText, TextIsCutAlignedLoweredAndGivenItsFont) {
    struct {
        int pass, k;
        const char* text;
        const char* shown;
        bool medium;
    } cases[] = {
        {2, 1, "X12", "x12", true},      {2, 2, "31", " 31", true},
        {1, 2, "31", "31", true},        {2, 2, "100", "100", true},
        {2, 2, "1000", "1000", true},   // 4 characters in box B: Arial
        {2, 3, "1000", "1000", false},  // elsewhere the fixed font
        {2, 4, "12345", "12345", false}, {2, 4, "1234567", "123456", false},
        {2, 5, "XxX", "xxx", true},      {1, 4, "", "", false},
    };
    for (auto& c : cases) {
        ShownBoxText s = BoxTextShown(c.pass, c.k, c.text);
        EXPECT_EQ(s.Text, c.shown) << c.text;
        // An empty text puts nothing on paper, so its font flag is not compared.
        if (!s.Text.empty()) {
            EXPECT_EQ(s.Medium, c.medium) << c.text;
        }
    }
}

TEST(BoxText, TextsMissingFromTheRegisterSplitAtUnderscoreOrSlash) {
    struct {
        const char* t;
        const char* top;
        const char* middle;
        const char* bottom;
    } cases[] = {
        {"1.1/2.4", "1.1  ", "  /  ", "  2.4"},
        {"8.4_8.5", "8.4  ", "", "  8.5"},
        {"a_b/c", "a    ", "", "  b/c"},  // the first "_" before any "/"
        {"31", "", "31", ""},
        {"1234567_9", "123456", "", "    9"},
    };
    // The upper half is filled to five characters on the right, the lower half on the left, so "9"
    // gets four leading blanks. A longer upper half is cut to six.
    for (auto& c : cases) {
        EXPECT_EQ(SplitBoxText(1, c.t), c.top) << c.t;
        EXPECT_EQ(SplitBoxText(2, c.t), c.middle) << c.t;
        EXPECT_EQ(SplitBoxText(3, c.t), c.bottom) << c.t;
    }
}

TEST(BoxText, TheDiagonalIsForSlashesInBoxesCToHInTheMiddlePass) {
    struct {
        int pass, k;
        const char* text;
        bool slash;
    } cases[] = {
        {2, 4, "  /  ", true},  {2, 3, "1/2", true},  {2, 8, "/", true},    {2, 2, "  /  ", false},
        {2, 1, "  /  ", false}, {1, 4, "1/2", false}, {3, 4, "1/2", false}, {2, 4, "1.2", false},
    };
    // The padded "  /  " is what SplitBoxText returns for the middle pass; boxes A and B keep it
    // as text.
    for (auto& c : cases)
        EXPECT_EQ(BoxDrawsSlash(c.pass, c.k, c.text), c.slash) << c.pass << c.k << c.text;
}

TEST(BoxText, RowsOfFinishAndTControlsTakeTheTopFrame) {
    struct {
        const char* code;
        bool top;
    } cases[] = {{"M1", true},  {"m2", true},  {"T1", true}, {"t", true},
                 {"31", false}, {"S1", false}, {"", false}};
    for (auto& c : cases) {
        // Clearing the record first leaves the code as the only difference between the cases.
        KontrRec k;
        ClearRec(k);
        k.KodNr = c.code;
        EXPECT_EQ(RowTakesTopFrame(k), c.top) << c.code;
    }
}
