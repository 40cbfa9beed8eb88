/*
 * Checks the register records and BaseRec purely in memory: what clearing leaves behind, how text
 * from DOS programs is converted, how picture bits map to dots and where the base defaults lie. A
 * test typically fills a record with a marker byte or clears it, sets a few fields, calls the
 * routine and compares the result. Some checks go by raw bytes and fixed offsets rather than by
 * field name, so moving a field or changing its width can break them.
 */
#include "registers/records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/codepage.h"
#include "registers/competition.h"

using namespace bv::registers;

namespace {

// "Åsa" written by a DOS program (0x8F is Å in code page 850).
const char* const OemAsa = "\x8F\x73\x61";

// Compares raw bytes, so padding and fields no test names are covered too. Bytes before from are
// skipped; a from at or past the record's size gives true.
template <class Rec>
bool AllZeroFrom(const Rec& r, size_t from) {
    const auto* p = reinterpret_cast<const uint8_t*>(&r);
    for (size_t i = from; i < sizeof r; ++i)
        if (p[i] != 0) return false;
    return true;
}

}  // namespace

TEST(Records, ClearedRecordsAreZeroExceptRuta999) {
    KontrRec k;
    // The marker goes in first: memory that happened to be zero already would hide a byte that
    // ClearRec leaves alone.
    std::memset(static_cast<void*>(&k), 0x55, sizeof k);
    ClearRec(k);
    EXPECT_TRUE(AllZeroFrom(k, 0));

    TrackRec t;
    std::memset(static_cast<void*>(&t), 0x55, sizeof t);
    ClearRec(t);
    EXPECT_TRUE(AllZeroFrom(t, 0));

    Rutb24Rec d;
    std::memset(static_cast<void*>(&d), 0x55, sizeof d);
    ClearRec(d);
    EXPECT_EQ(d.Ruta, 999);
    // Ruta holds 999 and lies below byte 6, so the zero check can only start there.
    EXPECT_TRUE(AllZeroFrom(d, 6));

    RutbRec o;
    std::memset(static_cast<void*>(&o), 0x55, sizeof o);
    ClearRec(o);
    EXPECT_EQ(o.Ruta, 999);
    EXPECT_TRUE(AllZeroFrom(o, 188));
    EXPECT_EQ(o.DataStatus, 0);
    EXPECT_TRUE(o.Sokord.Empty() && o.Text.Empty());
}

TEST(Records, LegacyRepairConvertsEveryNamedTextFieldHoldingAnOemLetter) {
    KontrRec k;
    ClearRec(k);
    k.KodNr = "\x86";
    k.R[0] = OemAsa;
    k.R[7] = OemAsa;
    k.R[3] = Cp("Åsa");  // already 1252: left alone
    RepairLegacyText(k);
    EXPECT_EQ(k.KodNr.Str(), Cp("å"));
    EXPECT_EQ(k.R[0].Str(), Cp("Åsa"));
    EXPECT_EQ(k.R[7].Str(), Cp("Åsa"));
    EXPECT_EQ(k.R[3].Str(), Cp("Åsa"));

    TrackRec t;
    ClearRec(t);
    t.Bana = OemAsa;
    t.KodNr[34] = "\x94";
    RepairLegacyText(t);
    EXPECT_EQ(t.Bana.Str(), Cp("Åsa"));
    EXPECT_EQ(t.KodNr[34].Str(), Cp("ö"));

    Rutb24Rec d;
    ClearRec(d);
    d.Sokord = OemAsa;
    d.Text = "\x84ng \x82";  // "äng é"
    RepairLegacyText(d);
    EXPECT_EQ(d.Sokord.Str(), Cp("Åsa"));
    EXPECT_EQ(d.Text.Str(), Cp("äng é"));

    RutbRec o;
    ClearRec(o);
    o.Text = OemAsa;
    RepairLegacyText(o);
    EXPECT_EQ(o.Text.Str(), Cp("Åsa"));
}

TEST(Records, LegacyRepairConvertsTheWholeFieldOnlyWhenALetterIsThere) {
    KontrRec k;
    ClearRec(k);
    // 0xB3 is a box-drawing line in 850 and "³" in 1252: alone it stays.
    k.R[1] = "x\xB3";
    // 0x86 is å in code page 850. That one letter marks the whole field as 850 text, so the 0xB3
    // after it is converted as well and ends as "|".
    k.R[2] = "\x86\xB3";
    RepairLegacyText(k);
    EXPECT_EQ(k.R[1].Str(), "x\xB3");
    EXPECT_EQ(k.R[2].Str(), Cp("å|"));
}

TEST(Records, PictureBytesCoverEightDotRowsTopBitFirst) {
    Rutb24Rec d;
    ClearRec(d);
    d.Bild[0][0][0] = 0x80;   // column 0, row 0
    d.Bild[1][2][47] = 0x01;  // band 2, strip 3, column 47: row 24 + 16 + 7
    EXPECT_TRUE(BildDot(d, 0, 0));
    EXPECT_FALSE(BildDot(d, 0, 1));
    EXPECT_TRUE(BildDot(d, 47, 47));
    EXPECT_FALSE(BildDot(d, 47, 46));
    EXPECT_FALSE(BildDot(d, 48, 0));
    // Pins the stored layout: the picture starts at byte 68 and a band takes 144 bytes, three
    // strips of 48, so this byte is 68 + 144 + 96 + 47 = 355.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&d)[68 + 144 * 1 + 48 * 2 + 47], 0x01);
}

TEST(BaseRecord, DefaultsLieAtTheirOffsets) {
    BaseRec b;
    std::memset(static_cast<void*>(&b), 0x77, sizeof b);
    SetBaseDefaults(b);
    struct {
        int offset, width, value;
    } cases[] = {
        {112, 4, 360},    {116, 4, 720},    {120, 2, 0},   {122, 2, 0},  {300, 2, 1},
        {308, 2, 1},      {622, 1, 1},      {623, 1, 0},   {624, 2, 1},  {626, 2, 0},
        {1104, 2, 1},     {1108, 2, 1},     {1110, 2, 10}, {1125, 1, 7}, {1126, 1, 1},
        {1127, 1, 0},     {1128, 4, 15000}, {1132, 2, 12}, {2159, 1, 1}, {2162, 2, -1},
        {2168, 2, -1},    {2170, 1, 1},     {2172, 2, 1},  {2174, 2, 3}, {2181, 1, 0},
        {2182, 1, 12},    {2188, 2, 2},     {2196, 2, 63}, {2199, 1, 1}, {2214, 1, 1},
        {2240, 4, 32400}, {2256, 4, 32400}, {2260, 1, 1},
    };
    const auto* p = reinterpret_cast<const uint8_t*>(&b);
    int set = 0;
    for (auto& c : cases) {
        // The entries of -1 are two bytes wide and need the signed read; a one-byte value is taken
        // unsigned.
        int32_t v = c.width == 4   ? BaseInt32At(b, c.offset)
                    : c.width == 2 ? BaseInt16At(b, c.offset)
                                   : p[c.offset];
        EXPECT_EQ(v, c.value) << c.offset;
    }
    // The two texts, and nothing else set: the rest is zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 1112), 5), "\x04*1.5");
    // The length byte counts characters in 1252, where Ö is a single byte: five characters plus
    // the length byte make the six bytes compared.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 2215), 6), "\x05" + Cp("Ö DIR"));
    for (size_t i = 0; i < sizeof b; ++i) set += p[i] != 0;
    // The non-zero bytes of the values above (360 and 720 take two bytes, each
    // -1 two, each 32400 two, the texts their length byte and letters).
    EXPECT_EQ(set, 59);
    EXPECT_EQ(BaseInt32At(b, 2362), 0);  // would run past the end
}
