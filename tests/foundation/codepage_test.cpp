/*
 * Checks the conversions between UTF-8 and code page 1252, what becomes of text the code page
 * lacks, and the fixed-capacity string.
 */
#include "foundation/codepage.h"

#include <gtest/gtest.h>

#include "foundation/shortstr.h"

using namespace bv::foundation;

TEST(CodePage, SwedishLettersAndEuroBecomeTheir1252Bytes) {
    EXPECT_EQ(Cp("åäöÅÄÖé€"), "\xE5\xE4\xF6\xC5\xC4\xD6\xE9\x80");
    EXPECT_EQ("körs"_cp, "k\xF6rs");
}

// Covers also the bytes that code page 1252 leaves unassigned, such as 0x81; they must not turn
// into question marks.
TEST(CodePage, EveryByteSurvivesTheRoundTripThroughUtf8) {
    for (int b = 0; b < 256; ++b) {
        std::string one(1, char(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << b;
    }
}

TEST(CodePage, UnmappableAndMalformedInputGivesQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // a CJK letter
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");          // cut sequence
}

// Order is that of first appearance: the second Ж adds nothing, and a cut sequence is reported as
// U+FFFD.
TEST(CodePage, TheCodePointsThatBecomeQuestionMarksAreNamedOnce) {
    struct {
        const char* Utf8;
        std::u32string Lacked;
    } cases[] = {
        {"Åsa €5?", U""},
        {"Мужчины", U"\u041C\u0443\u0436\u0447\u0438\u043D\u044B"},
        {"Ж1 Ж2 ≥", U"\u0416\u2265"},
        {"a\xC3", U"\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(CodePointsCp1252Lacks(c.Utf8), c.Lacked) << c.Utf8;
}

TEST(ShortStr, KeepsTheFirstCapacityCharactersAndAppendsWithinRoom) {
    ShortStr<5> s("abcdefg");
    EXPECT_EQ(s, "abcde");
    ShortStr<5> t("ab");
    t += "cdefg";
    EXPECT_EQ(t, "abcde");
    // Five characters and one byte more, with no padding.
    EXPECT_EQ(sizeof(ShortStr<5>), 6u);
}
