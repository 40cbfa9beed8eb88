/*
 * Checks how one comma-separated import line becomes values. ImportFields cuts the line into
 * fields counted from 1, and free functions turn a field's text into a number, a byte or a code,
 * or judge it as a box text. One test ties the two together: the numbers taken straight from the
 * line must equal those taken from the cleaned field.
 */
#include "import/text/importfields.h"

#include <gtest/gtest.h>

#include <limits>

using namespace bv::import;

TEST(ImportFields, SplitAtEveryCommaAndTrimOnlyTheRight) {
    const ImportFields f(std::string("a, b ,   ,,x\x01y\xFF,last  "));
    // Field 3 holds three blanks and keeps one, while field 4 is empty and stays so. The control
    // byte inside field 5 reads as a blank, and the 0xFF at its end is gone. Fields 0 and 7 lie
    // outside the line and read as empty.
    struct {
        int n;
        const char* want;
    } cases[] = {
        {1, "a"}, {2, " b"}, {3, " "}, {4, ""}, {5, "x y"}, {6, "last"}, {7, ""}, {0, ""},
    };
    for (auto& c : cases) EXPECT_EQ(f.Field(c.n), c.want) << c.n;
    EXPECT_EQ(f.Count(), 6);
}

TEST(ImportFields, NumbersStopAtTheFirstOtherCharacter) {
    // Blanks may stand before the sign but not after it, so "- 3" gives 0. Values beyond 32 bits
    // stop at the nearest limit instead of wrapping.
    struct {
        const char* field;
        int32_t want;
    } cases[] = {
        {"  12x", 12},
        {"-5", -5},
        {"+7", 7},
        {"", 0},
        {"abc", 0},
        {"- 3", 0},
        {"1 2", 1},
        {"99999999999999999999", std::numeric_limits<int32_t>::max()},
        {"-99999999999999999999", std::numeric_limits<int32_t>::min()},
    };
    for (auto& c : cases) EXPECT_EQ(ImportNumber(c.field), c.want) << c.field;
    EXPECT_EQ(ImportNumber16("40000"), 32767);
    EXPECT_EQ(ImportNumber16("-40000"), -32768);
}

TEST(ImportFields, PictureNumbersAreTakenModulo256) {
    // Unlike the numbers above, these wrap: 300 - 256 = 44, and -1 becomes 255.
    struct {
        const char* field;
        int want;
    } cases[] = {{"0", 0}, {"255", 255}, {"256", 0}, {"300", 44}, {"-1", 255}, {"", 0}};
    for (auto& c : cases) EXPECT_EQ(ImportByte(c.field), c.want) << c.field;
}

// The fields' own numbers read the raw field as the cleaned one reads.
TEST(ImportFields, AFieldsNumberIsTheNumberOfTheCleanedField) {
    // The literal is split after \xff and \x7f because a hex escape takes in every hex digit that
    // follows, here the 9 and the 4.
    const std::string line =
        std::string("12,\t7, 300 ,-\t5,\x01-3,\xff\xff") + "9,8\t1,,x2,\x7f" + "4";
    const ImportFields f(line);
    for (int n = 0; n <= f.Count() + 1; ++n) {
        EXPECT_EQ(f.Number(n), ImportNumber(f.Field(n))) << n;
        EXPECT_EQ(f.Byte(n), ImportByte(f.Field(n))) << n;
    }
    EXPECT_EQ(f.Number(2), 7);
    EXPECT_EQ(f.Byte(3), 44);
    EXPECT_EQ(f.Number(5), -3);
}

TEST(ImportFields, NumericCodesArePaddedToThreeAndNeverCut) {
    // Padding applies to fields made of digits alone: "7" becomes "  7", while " 7" begins with a
    // blank and stays two characters long.
    struct {
        const char* field;
        const char* want;
    } cases[] = {
        {"7", "  7"}, {"31", " 31"}, {"100", "100"}, {"1000", "1000"},
        {"a1", "A1"}, {" 7", " 7"},  {"", ""},       {"   ", "   "},
    };
    for (auto& c : cases) EXPECT_EQ(ImportCode(c.field), c.want) << c.field;
}

TEST(ImportFields, BoxTextsThatAreNumbersOrGoOnFromOneAreNotWarned) {
    struct {
        const char* text;
        bool warned;
    } cases[] = {
        {"2.3", false}, {"4/5", false}, {"12_3", false}, {"4.", false}, {"1E5", false},
        {"-7", false},  {"XYZ", true},  {"12A", true},   {" ", true},   {"1E", true},
    };
    for (auto& c : cases) EXPECT_EQ(BoxTextWarned(c.text), c.warned) << c.text;
    // The position counts from 1 and names the first character that does not belong to the number;
    // 0 means that the whole text is one.
    EXPECT_EQ(RealStopPosition("4/5"), 2);
    EXPECT_EQ(RealStopPosition("XYZ"), 1);
    EXPECT_EQ(RealStopPosition("2.3"), 0);
}
