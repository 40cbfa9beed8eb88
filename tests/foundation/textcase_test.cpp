/*
 * Checks case conversion of 1252 text by Swedish habits, where changing case is not reversible for
 * all letters.
 */
#include "foundation/textcase.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"

using namespace bv::foundation;

// è loses its accent and becomes E, é keeps it as É, and ã, õ, ø and ý stay in lower case.
TEST(TextCase, UpperFoldsTheAccentsSwedishDropsAndKeepsItsOwnLetters) {
    EXPECT_EQ(UpperText(Cp("åäö éèü ãø")), Cp("ÅÄÖ ÉEÜ ãø"));
    EXPECT_EQ(UpperText(Cp("àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ")),
              Cp("AAAãÄÅÆÇEÉEEIIIIðÑOOOõÖ÷øUUUÜýþY"));
    EXPECT_EQ(UpperText("az{}@[`~"), "AZ{}@[`~");
}

// È stays, since UpperText never produces it.
TEST(TextCase, LowerLowersOnlyTheLettersUpperKeeps) {
    EXPECT_EQ(LowerText(Cp("ÅÄÖÈ")), Cp("åäöÈ"));
    EXPECT_EQ(LowerText(Cp("AZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß")),
              Cp("azÀÁÂÃäåæçÈéÊËÌÍÎÏÐñÒÓÔÕö×ØÙÚÛüÝÞß"));
}

// An apostrophe does not separate words, hence "O'brien", but a full stop does.
TEST(TextCase, CapitalWordsCapitalizesAfterSeparatorsOnly) {
    struct {
        const char *in, *want;
    } cases[] = {
        {"NILS-ERIK", "Nils-Erik"},
        {"anna-lena o'brien", "Anna-Lena O'brien"},
        {"åsa,örjan/ève.ärla", "Åsa,Örjan/Eve.Ärla"},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(CapitalWords(Cp(c.in)), Cp(c.want)) << c.in;
}
