/*
 * Checks filling, padding and right-trimming, where a negative count gives an empty text and
 * padding never shortens.
 */
#include "foundation/filltext.h"

#include <gtest/gtest.h>

using namespace bv::foundation;

TEST(FillText, FillsPadsAndTrims) {
    EXPECT_EQ(FillText('*', 3), "***");
    EXPECT_EQ(FillText('*', -1), "");
    EXPECT_EQ(PadText("ab", 4), "ab  ");
    EXPECT_EQ(PadText("abcde", '.', 3), "abcde");
    EXPECT_EQ(TrimRightText("ab  "), "ab");
    // A text of blanks alone keeps one of them.
    EXPECT_EQ(TrimRightText("   "), " ");
    EXPECT_EQ(TrimRightText(""), "");
    EXPECT_EQ(TrimRightText(" a b "), " a b");
}
