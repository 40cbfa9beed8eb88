/*
 * Gives the two in-memory records their starting values and reads numbers out of the base record
 * by byte offset.
 */
#include "registers/competition.h"

#include <cstring>

#include "foundation/codepage.h"

namespace bv::registers {

void SetBaseDefaults(BaseRec& b) {
    // Must come first: fields not set below, and the reserved gaps, rely on it for their zeros.
    std::memset(static_cast<void*>(&b), 0, sizeof b);
    b.HeadNum1 = 360;
    b.HeadNum2 = 720;
    for (auto& v : b.Val300) v = 1;
    b.DayFlag = 1;
    b.NrOfDays = 1;
    for (auto& v : b.Val1104) v = 1;
    b.Val1110 = 10;
    b.Text1112 = "*1.5";
    b.Val1125 = 7;
    b.Val1126 = 1;
    b.Val1128 = 15000;
    b.Val1132 = 12;
    b.Val2159 = 1;
    for (auto& v : b.Val2162) v = -1;
    b.Val2170 = 1;
    b.Val2172 = 1;
    b.Val2174 = 3;
    b.SheetScale = 12;
    b.Val2188 = 2;
    b.Val2196 = 63;
    b.Val2199 = 1;
    b.Val2214 = 1;
    b.Text2215 = Cp("Ö DIR");
    // 32400 seconds are nine hours, a start at 09:00.
    for (auto& t : b.StartTime) t = 32400;
    b.Val2260 = 1;
}

void SetKlassDefaults(KlassRec& k) {
    std::memset(static_cast<void*>(&k), 0, sizeof k);
}

int16_t BaseInt16At(const BaseRec& b, int offset) {
    int16_t v = 0;
    // The sign is tested before the cast to size_t. In 2364 bytes, 2362 is the last offset that
    // reads a value.
    if (offset >= 0 && size_t(offset) + sizeof v <= sizeof b)
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(&b) + offset, sizeof v);
    return v;
}

int32_t BaseInt32At(const BaseRec& b, int offset) {
    int32_t v = 0;
    // Here the last offset is 2360; memcpy also allows odd ones.
    if (offset >= 0 && size_t(offset) + sizeof v <= sizeof b)
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(&b) + offset, sizeof v);
    return v;
}

}  // namespace bv::registers
