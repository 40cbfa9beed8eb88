#pragma once
// Two records of the competition data set of the product family that this
// program only keeps in memory: the working copy of the class record
// (KlassRec) and the base record (BaseRec). Neither is read from or written to
// a file here; their layouts are those of the family's files.
//
// KlassRec (2348 bytes):
//   offset size field                offset size field
//        0    4 DataStatus             1902  312 Count[156] int16
//        4    3 Lnr string[2]          2214    2 vakanser
//        7    9 Bet string[8]          2216    4 eftAnm
//       16   15 SortOrdn string[14]    2220    2 FirstDataNr
//       31   20 Bana[5] string[3]      2222    2 LastDataNr
//       51   35 BanLottn[5] string[6]  2224    2 StrNr
//       86    2 (padding)              2226   10 nontime
//       88  520 BanSize                2236   10 St
//      608   20 SMell[5] int32         2246   10 Goal
//      628    2 FrstStNr               2256   10 FilNr
//      630    2 StNrCount              2266   10 Jakt
//      632   20 FrstStTid              2276    2 Nummerlapp
//      652  624 SegrTid                2278    1 Flag (+1 padding)
//     1276  624 SegrNdx                2280    4 minKmTid, 2284 4 maxKmTid
//     1900    2 maxi                   2288    6 Struken, 2294 6 nPris
//                                      2300   12 nStart, 2312 36 reserv
//
// BaseRec (2364 bytes): the fields with a default or a known reader; the
// bytes between them are reserved and zero.
//   offset size field         default
//        4    3 FileSetText   ""       string[2], printed by the course header
//        7   41 EventName     ""       string[40]
//       48   41 EventName2    ""       string[40], second name line
//       89   21 DateText      ""       string[20], base of the day-dates
//      112    4 HeadNum1      360      printed by the course header
//      116    4 HeadNum2      720      printed by the course header
//      120    2 CurrentDay    0        set by the reports and "*Etapp="
//      122    2 BanSizeIndex  0        index into TrackRec.BanSize
//      300   10 Val300[5]     1 each
//      622    1 DayFlag       1        days counted as "Dag"
//      623    1 LegFlag       0        days counted as "Sträcka"
//      624    2 NrOfDays      1
//      626    2 LastDay       0        set by "*Maxdag"
//      630   13 HeadText      ""       string[12], printed by the course header
//     1104    6 Val1104[3]    1 each
//     1110    2 Val1110       10
//     1112    7 Text1112      "*1.5"   string[6]
//     1125    1 Val1125       7
//     1126    1 Val1126       1
//     1127    1 Val1127       0
//     1128    4 Val1128       15000
//     1132    2 Val1132       12
//     2159    1 Val2159       1
//     2162    8 Val2162[4]    -1 each
//     2170    1 Val2170       1
//     2172    2 Val2172       1
//     2174    2 Val2174       3
//     2181    1 Val2181       0
//     2182    1 SheetScale    12       description sheet scale in tenths
//     2188    2 Val2188       2
//     2196    2 Val2196       63
//     2199    1 Val2199       1
//     2214    1 Val2214       1
//     2215   23 Text2215      "Ö DIR"  string[22]
//     2240   20 StartTime[5]  32400    start of days 1..5, seconds (int32)
//     2260    1 Val2260       1
// The reports also read int16 and int32 values at computed offsets (day
// tables); BaseInt16At and BaseInt32At serve them.
#include <cstddef>
#include <cstdint>

#include "foundation/shortstr.h"
#include "registers/layer.h"

namespace bv::registers {

#pragma pack(push, 1)
struct KlassRec {
    int32_t DataStatus;
    ShortStr<2> Lnr;
    ShortStr<8> Bet;
    ShortStr<14> SortOrdn;
    ShortStr<3> Bana[5];
    ShortStr<6> BanLottn[5];
    uint8_t Pad86[2];
    int32_t BanSize[5][26];
    int32_t SMell[5];
    int16_t FrstStNr;
    int16_t StNrCount;
    uint8_t FrstStTid[20];
    uint8_t SegrTid[624];
    uint8_t SegrNdx[624];
    int16_t maxi;
    int16_t Count[156];
    int16_t vakanser;
    uint8_t eftAnm[4];
    int16_t FirstDataNr;
    int16_t LastDataNr;
    int16_t StrNr;
    uint8_t nontime[10];
    uint8_t St[10];
    uint8_t Goal[10];
    uint8_t FilNr[10];
    uint8_t Jakt[10];
    int16_t Nummerlapp;
    uint8_t Flag;
    uint8_t Pad2279[1];
    int32_t minKmTid;
    int32_t maxKmTid;
    uint8_t Struken[6];
    uint8_t nPris[6];
    uint8_t nStart[12];
    uint8_t reserv[36];
};
static_assert(sizeof(KlassRec) == 2348);
static_assert(offsetof(KlassRec, Bet) == 7 && offsetof(KlassRec, SortOrdn) == 16 &&
              offsetof(KlassRec, Bana) == 31 && offsetof(KlassRec, BanLottn) == 51 &&
              offsetof(KlassRec, BanSize) == 88 && offsetof(KlassRec, SMell) == 608 &&
              offsetof(KlassRec, FrstStNr) == 628 && offsetof(KlassRec, FrstStTid) == 632 &&
              offsetof(KlassRec, SegrTid) == 652 && offsetof(KlassRec, SegrNdx) == 1276 &&
              offsetof(KlassRec, maxi) == 1900 && offsetof(KlassRec, Count) == 1902 &&
              offsetof(KlassRec, vakanser) == 2214 && offsetof(KlassRec, FirstDataNr) == 2220 &&
              offsetof(KlassRec, nontime) == 2226 && offsetof(KlassRec, Jakt) == 2266 &&
              offsetof(KlassRec, Nummerlapp) == 2276 && offsetof(KlassRec, Flag) == 2278 &&
              offsetof(KlassRec, minKmTid) == 2280 && offsetof(KlassRec, Struken) == 2288 &&
              offsetof(KlassRec, nStart) == 2300 && offsetof(KlassRec, reserv) == 2312);

struct BaseRec {
    uint8_t Res0[4];
    ShortStr<2> FileSetText;
    ShortStr<40> EventName;
    ShortStr<40> EventName2;
    ShortStr<20> DateText;
    uint8_t Res110[2];
    int32_t HeadNum1;
    int32_t HeadNum2;
    int16_t CurrentDay;
    int16_t BanSizeIndex;
    uint8_t Res124[176];
    int16_t Val300[5];
    uint8_t Res310[312];
    uint8_t DayFlag;
    uint8_t LegFlag;
    int16_t NrOfDays;
    int16_t LastDay;
    uint8_t Res628[2];
    ShortStr<12> HeadText;
    uint8_t Res643[461];
    int16_t Val1104[3];
    int16_t Val1110;
    ShortStr<6> Text1112;
    uint8_t Res1119[6];
    uint8_t Val1125;
    uint8_t Val1126;
    uint8_t Val1127;
    int32_t Val1128;
    int16_t Val1132;
    uint8_t Res1134[1025];
    uint8_t Val2159;
    uint8_t Res2160[2];
    int16_t Val2162[4];
    uint8_t Val2170;
    uint8_t Res2171[1];
    int16_t Val2172;
    int16_t Val2174;
    uint8_t Res2176[5];
    uint8_t Val2181;
    uint8_t SheetScale;
    uint8_t Res2183[5];
    int16_t Val2188;
    uint8_t Res2190[6];
    int16_t Val2196;
    uint8_t Res2198[1];
    uint8_t Val2199;
    uint8_t Res2200[14];
    uint8_t Val2214;
    ShortStr<22> Text2215;
    uint8_t Res2238[2];
    int32_t StartTime[5];
    uint8_t Val2260;
    uint8_t Res2261[103];
};
static_assert(sizeof(BaseRec) == 2364);
static_assert(offsetof(BaseRec, FileSetText) == 4 && offsetof(BaseRec, EventName) == 7 &&
              offsetof(BaseRec, EventName2) == 48 && offsetof(BaseRec, DateText) == 89 &&
              offsetof(BaseRec, HeadNum1) == 112 && offsetof(BaseRec, CurrentDay) == 120 &&
              offsetof(BaseRec, BanSizeIndex) == 122 && offsetof(BaseRec, Val300) == 300 &&
              offsetof(BaseRec, DayFlag) == 622 && offsetof(BaseRec, NrOfDays) == 624 &&
              offsetof(BaseRec, LastDay) == 626 && offsetof(BaseRec, HeadText) == 630 &&
              offsetof(BaseRec, Val1104) == 1104 && offsetof(BaseRec, Val1110) == 1110 &&
              offsetof(BaseRec, Text1112) == 1112 && offsetof(BaseRec, Val1125) == 1125 &&
              offsetof(BaseRec, Val1128) == 1128 && offsetof(BaseRec, Val1132) == 1132 &&
              offsetof(BaseRec, Val2159) == 2159 && offsetof(BaseRec, Val2162) == 2162 &&
              offsetof(BaseRec, Val2170) == 2170 && offsetof(BaseRec, Val2172) == 2172 &&
              offsetof(BaseRec, Val2174) == 2174 && offsetof(BaseRec, Val2181) == 2181 &&
              offsetof(BaseRec, SheetScale) == 2182 && offsetof(BaseRec, Val2188) == 2188 &&
              offsetof(BaseRec, Val2196) == 2196 && offsetof(BaseRec, Val2199) == 2199 &&
              offsetof(BaseRec, Val2214) == 2214 && offsetof(BaseRec, Text2215) == 2215 &&
              offsetof(BaseRec, StartTime) == 2240 && offsetof(BaseRec, Val2260) == 2260);
#pragma pack(pop)

// All zero bytes, then the defaults of the table above.
void SetBaseDefaults(BaseRec& b);
// The competition defaults of the class record: this program reads only its
// DataStatus, and a cleared record (every byte zero) is a live one.
void SetKlassDefaults(KlassRec& k);

// The int16 / int32 at a byte offset of the base record; 0 when the value
// would not lie wholly inside it.
int16_t BaseInt16At(const BaseRec& b, int offset);
int32_t BaseInt32At(const BaseRec& b, int offset);

}  // namespace bv::registers
