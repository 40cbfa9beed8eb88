/*
 * Compares numbered message texts byte for byte: first as MsgText returns them, then entry by
 * entry through the catalogue, then as the Swedish and English forms that MsgWording builds.
 * Expected Swedish is typed in UTF-8 and goes through Cp, because the texts are held in code page
 * 1252. Entries that hold OEM letters must come out raw from MsgText but repaired from MsgWording.
 */
#include "foundation/messages.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"
#include "foundation/oem.h"

using namespace bv::foundation;

// A number without an entry falls back by range: 10499 still gets the Btree form, 10500 the
// general one. The number is padded to a fixed width with its sign in front of the padding, so -3
// reads "-    3".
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

// Compared without Cp: å must arrive as byte 0x86 and ö as 0x94, so converting the catalogue to
// 1252 would break this.
TEST(MsgText, TwoEntriesKeepTheirOemLetters) {
    EXPECT_EQ(MsgText(101), "Skrivfel p\x86 skivan");
    EXPECT_EQ(MsgText(10193), "Btree: PutRec: F\x94rs\x94k att skriva record noll");
}

TEST(MsgText, EveryEntryHasItsEnglishAndItsSwedishAsMsgTextGivesIt) {
    for (const MsgEntry& e : MsgEntries()) {
        EXPECT_TRUE(e.Text.Sv && *e.Text.Sv) << e.Number << " has no Swedish";
        EXPECT_TRUE(e.Text.En && *e.Text.En) << e.Number << " has no English";
        // The right side needs the repair for entries with OEM letters; it leaves the other texts
        // as they are.
        EXPECT_EQ(MsgWording(e.Number).In(TextLanguage::Swedish), OemToAnsiText(MsgText(e.Number)))
            << e.Number;
    }
}

TEST(MsgWording, TheCatalogueTextInEitherLanguage) {
    struct {
        int32_t number;
        const char* sv;  // UTF-8
        const char* en;
    } cases[] = {
        {2, "Hittar ej filen", "File not found"},
        {5, "Filåtkomst förvägras", "File access denied"},
        {101, "Skrivfel på skivan", "Disk write error"},
        {10070, "Btree: Läsning av fel antal bytes", "Btree: Read of a wrong number of bytes"},
        {10193, "Btree: PutRec: Försök att skriva record noll",
         "Btree: PutRec: Attempt to write record zero"},
        {9500, "Btree: IOresult=  0", "Btree: IOresult=  0"},
        {10130, "Btree: errornr= 10130", "Btree: errornr= 10130"},
        {7, "Okänt nummer i msgtextanrop=      7", "Unknown number in message call=      7"},
        {12345, "Okänt nummer i msgtextanrop=  12345", "Unknown number in message call=  12345"},
    };
    for (auto& c : cases) {
        const Wording w = MsgWording(c.number);
        EXPECT_EQ(w.In(TextLanguage::Swedish), Cp(c.sv)) << c.number;
        EXPECT_EQ(w.In(TextLanguage::English), Cp(c.en)) << c.number;
    }
}
