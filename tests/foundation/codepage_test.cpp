/*
 * Checks the conversions between UTF-8 and code page 1252, and the strings of fixed capacity.
 */
#include "foundation/codepage.h"

#include <gtest/gtest.h>

#include "foundation/shortstr.h"

TEST(CodePage, SwedishLettersAndEuroBecomeTheir1252Bytes) {
    EXPECT_EQ(Cp("åäöÅÄÖé€"), "\xE5\xE4\xF6\xC5\xC4\xD6\xE9\x80");
    EXPECT_EQ("körs"_cp, "k\xF6rs");
}

TEST(CodePage, EveryByteSurvivesTheRoundTripThroughUtf8) {
    for (int b = 0; b < 256; ++b) {
        // The count constructor keeps byte 0 as a one-character string, which a C string would
        // lose.
        std::string one(1, char(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << b;
    }
}

TEST(CodePage, UnmappableAndMalformedInputGivesQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // a CJK letter
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");          // cut sequence
}

TEST(ShortStr, KeepsTheFirstCapacityCharactersAndAppendsWithinRoom) {
    ShortStr<5> s("abcdefg");
    EXPECT_EQ(s, "abcde");
    ShortStr<5> t("ab");
    // Only three places are left after "ab", so "cde" is taken and "fg" dropped.
    t += "cdefg";
    EXPECT_EQ(t, "abcde");
    EXPECT_EQ(sizeof(ShortStr<5>), 6u);
}
