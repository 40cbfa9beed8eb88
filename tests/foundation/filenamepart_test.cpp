/*
 * Checks how a document title becomes part of a file name: refused characters are replaced, dots
 * and blanks tidied, long titles cut, and a given fallback used when nothing is left.
 */
#include "foundation/filenamepart.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/codepage.h"

using namespace bv::foundation;

TEST(FileNamePart, EveryRefusedCharacterBecomesADash) {
    struct {
        const char* title;  // UTF-8
        const char* want;
    } cases[] = {
        {"banvimaw32:banor", "banvimaw32-banor"},
        {"a*b", "a-b"},
        {"vad?", "vad-"},
        {"\"citat\"", "-citat-"},
        {"<mindre", "-mindre"},
        {"större>", "större-"},
        {"rör|rör", "rör-rör"},
        {"C:\\banor", "C--banor"},
        {"a/b", "a-b"},
        {"tab\there", "tab-here"},
        {"rad\nny", "rad-ny"},
        {"del\x7F", "del-"},
        {"alla :*?\"<>|\\ på en gång", "alla -------- på en gång"},
    };
    for (const auto& c : cases) {
        const std::string got = FileNamePart(Cp(c.title), "utskrift");
        EXPECT_EQ(Cp1252ToUtf8(got), c.want) << c.title;
        // The cast matters where char is signed: å is 0xE5 in code page 1252 and would otherwise
        // be passed as a negative value.
        for (char ch : got) EXPECT_FALSE(RefusedInFileName(static_cast<unsigned char>(ch))) << got;
    }
}

// In "../../etc/passwd" the slashes become dashes, each pair of dots shrinks to one, and the
// leading dot goes, which leaves "-.-etc-passwd".
TEST(FileNamePart, DotsAndBlanksNeverStartOrEndAName) {
    struct {
        const char* title;
        const char* want;
    } cases[] = {
        {". forts...", "forts"}, {"../../etc/passwd", "-.-etc-passwd"},
        {"..", "utskrift"},      {"", "utskrift"},
        {"   ", "utskrift"},     {"  banor 1. ", "banor 1"},
        {"a..b", "a.b"},         {"a .b", "a b"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileNamePart(c.title, "utskrift"), c.want) << c.title;
}

TEST(FileNamePart, LongTitlesAreCut) {
    const std::string part = FileNamePart(std::string(300, 'x'), "utskrift");
    EXPECT_EQ(part.size(), FileNamePartMax);
}
