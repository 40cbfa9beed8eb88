/*
 * Checks the byte layout of the 1708-byte giro record and the strings derived from it. Tests fill
 * a zeroed TGiroRec or pass plain strings to the helpers, then compare with literal bytes, lengths
 * or texts; no register is opened. Offsets and cut lengths depend on each other, so resizing one
 * field moves those behind it.
 */
#include "labels/girorec.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace bv::labels;

namespace {

TEST(GiroRec, FieldsStandAtTheirOffsetsInThe1708Bytes) {
    TGiroRec r{};
    SetGiroText(r, "meddelande");
    SetGiroAddress(r, "Anna\r\nByn");
    r.TillG = "1234-5674";
    r.Mottagare = "OK Kompassen";
    r.Lnr = "A";
    const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
    EXPECT_EQ(std::memcmp(bytes + 4, "meddelande\0", 11), 0);
    EXPECT_EQ(std::memcmp(bytes + 1190, "Anna\r\nByn\0", 10), 0);
    // TillG, Mottagare and Lnr keep their length in the byte before their characters, so 9 is the
    // length of "1234-5674".
    EXPECT_EQ(bytes[1507], 9);
    EXPECT_EQ(std::memcmp(bytes + 1508, "1234-5674", 9), 0);
    EXPECT_EQ(bytes[1600], 12);
    EXPECT_EQ(bytes[1662], 1);
    EXPECT_EQ(bytes[1663], 'A');
    for (int i = 1665; i < 1708; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST(GiroRec, TheTextsAreCutToTheirFieldsLeavingTheNul) {
    TGiroRec r{};
    SetGiroText(r, std::string(2000, 'm'));
    SetGiroAddress(r, std::string(400, 'a'));
    // The message runs from byte 4 to the address at 1190: 1186 bytes, or 1185 characters and the
    // NUL. The address has 1507 - 1190 = 317.
    EXPECT_EQ(GiroText(r).size(), 1185u);
    EXPECT_EQ(GiroAddress(r).size(), 316u);
    EXPECT_EQ(r.gtxt[1185], 0);
    EXPECT_EQ(r.gadrtxt[316], 0);
}

TEST(GiroRec, TheKeyIsTheRecipientWithItsLitteraCutTo30) {
    struct {
        const char* name;
        const char* lnr;
        const char* key;
    } cases[] = {
        {"OK Kompassen", "", "OK Kompassen"},
        {"OK Kompassen", "B", "OK Kompassen_B"},
        {"ok kompassen", "b2", "ok kompassen_b2"},
        {"123456789012345678901234567890", "A", "123456789012345678901234567890"},
        {"1234567890123456789012345678", "AB", "1234567890123456789012345678_A"},
    };
    // The cut comes after the joining: 28 characters, "_" and "AB" make 31, so the B is lost.
    for (auto& c : cases) EXPECT_EQ(GiroKey(c.name, c.lnr), c.key) << c.name << c.lnr;
}

TEST(GiroRec, TheListLinePadsTheAccountWithDots) {
    struct {
        const char* tillG;
        const char* name;
        const char* lnr;
        const char* line;
    } cases[] = {
        {"1234-5674", "Kompassen", "A", "1234-5674....... Kompassen_A"},
        {"", "Kompassen", "", "................ Kompassen"},
        {"12345678901234567", "X", "", "12345678901234567 X"},
        {"1234567890123456", "X", "B", "1234567890123456 X_B"},
    };
    for (auto& c : cases) {
        TGiroRec r{};
        r.TillG = c.tillG;
        r.Mottagare = c.name;
        r.Lnr = c.lnr;
        EXPECT_EQ(GiroRegStr(r), c.line) << c.tillG;
    }
}

TEST(GiroRec, AccountNumbersPassTheModulus10TestOverTheirDigits) {
    struct {
        const char* tillG;
        const char* egetKonto;
        bool ok;
    } cases[] = {
        {"1234-5674", "", true},
        {"1234-5675", "", false},
        {"", "1234-5674", true},
        {"", "1234-5675", false},
        {"", "", true},
        {"bg -", "", true},
        {"1234 5674", "", true},
        {"12 34-56 74", "", true},
        {"5168-2810", "", false},
        {"90 20 03-3", "", true},
        {"1234-5674", "5168-2810", false},
    };
    // Every second digit from the right is doubled and its digits summed: 1234-5674 gives
    // 4+5+6+1+4+6+2+2 = 30, a multiple of 10. Both accounts must pass, and one without digits
    // does.
    for (auto& c : cases)
        EXPECT_EQ(GiroAccountsOk(c.tillG, c.egetKonto), c.ok) << c.tillG << " / " << c.egetKonto;
}

}  // namespace
