#include "foundation/messages.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"

using namespace bv::foundation;

TEST(MsgText, KnownEntriesAndBothFallbacks) {
    struct {
        int32_t number;
        const char* want;  // UTF-8
    } cases[] = {
        {0, "Inget fel!"},
        {5, "Filåtkomst förvägras"},
        {504, "Befintliga datafiler kommer att förstöras. OK?"},
        {10070, "Btree: Läsning av fel antal bytes"},
        {10150, "Btree: Ogiltigt \"opening mode\""},
        {9500, "Btree: IOresult=  0"},
        {9501, "Btree: errornr=  9501"},
        {10130, "Btree: errornr= 10130"},
        {10499, "Btree: errornr= 10499"},
        {12345, "Okänt nummer i msgtextanrop=  12345"},
        {7, "Okänt nummer i msgtextanrop=      7"},
        {14, "Okänt nummer i msgtextanrop=     14"},
        {10500, "Okänt nummer i msgtextanrop=  10500"},
        {-3, "Okänt nummer i msgtextanrop= -    3"},
    };
    for (auto& c : cases) EXPECT_EQ(MsgText(c.number), Cp(c.want)) << c.number;
}

TEST(MsgText, TwoEntriesKeepTheirOemLetters) {
    EXPECT_EQ(MsgText(101), "Skrivfel p\x86 skivan");
    EXPECT_EQ(MsgText(10193), "Btree: PutRec: F\x94rs\x94k att skriva record noll");
}
