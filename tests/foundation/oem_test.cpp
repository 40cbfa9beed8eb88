/*
 * Checks the repair of texts whose Swedish letters are still OEM bytes. Whether a byte is
 * converted depends on the rest of the text.
 */
#include "foundation/oem.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"

using namespace bv::foundation;

TEST(OemToAnsi, TheTwelveLettersAndTheRestOfTheTextConvert) {
    EXPECT_EQ(OemToAnsiText("\x8F\x8E\x99\x86\x84\x94\x90\x82\x9A\x81\x92\x91"),
              Cp("ÅÄÖåäöÉéÜüÆæ"));
    EXPECT_EQ(OemToAnsiText("\x86\x87\xE1\x9C\xB3\xC4\xDA\xDB\xD5\xF8\xFF"),
              Cp("åçß£|-+#i°\u00A0"));
}

// 0xB3 alone does not mark a text as OEM.
TEST(OemToAnsi, TextWithoutAnOemLetterIsLeftAlone) {
    std::string ansi = Cp("Åsa ") + "\xB3" + Cp(" ö");
    EXPECT_EQ(OemToAnsiText(ansi), ansi);
}

TEST(OemToAnsi, AMixedTextKeepsIts1252Letters) {
    EXPECT_EQ(OemToAnsiText(Cp("Kan ej öppna: Skrivfel p") + "\x86 skivan \xB3"),
              Cp("Kan ej öppna: Skrivfel på skivan ") + "\xB3");
    // Byte 0x92 is ’ in 1252 but Æ in OEM, and it is read as OEM here.
    EXPECT_EQ(OemToAnsiText(Cp("Åsa’s väg")), Cp("ÅsaÆs väg"));
}

// é (0x82) is an OEM letter but not one of the Swedish six.
TEST(OemToAnsi, ShowMsgLooksAtTheSwedishSixOnly) {
    EXPECT_TRUE(HasSwedishOemLetter("x\x94"));
    EXPECT_FALSE(HasSwedishOemLetter("x\x82"));
    EXPECT_TRUE(HasOemLetter("x\x82"));
}
