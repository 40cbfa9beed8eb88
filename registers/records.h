#pragma once
// The records of the four course-data registers, stored byte for byte in the
// data files of their fileblocks. Integers little-endian; string[n] is a
// length byte and n characters (ShortStr<n>), Windows-1252.
//
// KontrRec (116 bytes), register KONTR99, key KodNr:
//   offset size field       meaning
//        0    4 DataStatus  0 in a live record, else the free-chain link
//        4    4 KodNr       string[3], control code
//        8    4 posX        int32, stored only (set by the import)
//       12    4 posY        int32, stored only (set by the import)
//       16   88 R[8]        string[10] each, texts of the boxes A..H
//      104   12 Reserv
//
// TrackRec (280 bytes), register TRACK99, key Bana:
//        0    4 DataStatus
//        4   13 Bana        string[12], course designation
//       17    3 Pad
//       20  104 BanSize[26] int32, element 0 the length in metres; 1..25 kept
//      124    2 Rise        int16, climb
//      126    2 Antal       int16, codes listed, 0..35
//      128  140 KodNr[35]   string[3] each, control codes in running order
//      268   12 Reserv
//
// RutbRec (288 bytes), register RUTBESKR (older descriptions), key Sokord:
//        0    4 DataStatus
//        4    2 RecNr       uint16, the record's own number
//        6   11 Sokord      string[10], search word
//       17   49 Text        string[48]
//       66  120 Bild[3][40] older picture, stored only
//      186    2 Ruta        int16, box number, 999 when none
//      188  100 Reserv
//
// Rutb24Rec (520 bytes), register RUTB24 (newer descriptions), key Sokord:
//        0    4 DataStatus
//        4    2 Ruta        int16, box number, 999 when none
//        6    2 RecNr       uint16, the record's own number
//        8   11 Sokord      string[10], search word
//       19   49 Text        string[48]
//       68  432 Bild        48 x 72 dots: 3 bands x 3 strips x 48 columns
//      500   20 Reserv
//
// Picture of Rutb24Rec: the byte of band b, strip s, column c (from 0) is
// Bild[b][s][c]; it covers dot column c over dot rows 24b + 8s .. +7, bit 7 the
// top row. A set bit is a dot.
#include <cstddef>
#include <cstdint>

#include "foundation/shortstr.h"
#include "registers/layer.h"

namespace bv::registers {

inline constexpr int KontrBoxes = 8;
inline constexpr int MaxCourseControls = 35;
inline constexpr int CourseSizes = 26;
inline constexpr int16_t NoRuta = 999;

#pragma pack(push, 1)
struct KontrRec {
    int32_t DataStatus;
    ShortStr<3> KodNr;
    int32_t posX;
    int32_t posY;
    ShortStr<10> R[KontrBoxes];  // R[0] is box A
    uint8_t Reserv[12];
};
static_assert(sizeof(KontrRec) == 116);
static_assert(offsetof(KontrRec, KodNr) == 4 && offsetof(KontrRec, posX) == 8 &&
              offsetof(KontrRec, posY) == 12 && offsetof(KontrRec, R) == 16 &&
              offsetof(KontrRec, Reserv) == 104);

struct TrackRec {
    int32_t DataStatus;
    ShortStr<12> Bana;
    uint8_t Pad[3];
    int32_t BanSize[CourseSizes];
    int16_t Rise;
    int16_t Antal;
    ShortStr<3> KodNr[MaxCourseControls];  // KodNr[0] is the first control
    uint8_t Reserv[12];
};
static_assert(sizeof(TrackRec) == 280);
static_assert(offsetof(TrackRec, Bana) == 4 && offsetof(TrackRec, BanSize) == 20 &&
              offsetof(TrackRec, Rise) == 124 && offsetof(TrackRec, Antal) == 126 &&
              offsetof(TrackRec, KodNr) == 128 && offsetof(TrackRec, Reserv) == 268);

struct RutbRec {
    int32_t DataStatus;
    uint16_t RecNr;
    ShortStr<10> Sokord;
    ShortStr<48> Text;
    uint8_t Bild[3][40];
    int16_t Ruta;
    uint8_t Reserv[100];
};
static_assert(sizeof(RutbRec) == 288);
static_assert(offsetof(RutbRec, RecNr) == 4 && offsetof(RutbRec, Sokord) == 6 &&
              offsetof(RutbRec, Text) == 17 && offsetof(RutbRec, Bild) == 66 &&
              offsetof(RutbRec, Ruta) == 186 && offsetof(RutbRec, Reserv) == 188);

struct Rutb24Rec {
    int32_t DataStatus;
    int16_t Ruta;
    uint16_t RecNr;
    ShortStr<10> Sokord;
    ShortStr<48> Text;
    uint8_t Bild[3][3][48];  // [band][strip][column]
    uint8_t Reserv[20];
};
static_assert(sizeof(Rutb24Rec) == 520);
static_assert(offsetof(Rutb24Rec, Ruta) == 4 && offsetof(Rutb24Rec, RecNr) == 6 &&
              offsetof(Rutb24Rec, Sokord) == 8 && offsetof(Rutb24Rec, Text) == 19 &&
              offsetof(Rutb24Rec, Bild) == 68 && offsetof(Rutb24Rec, Reserv) == 500);
#pragma pack(pop)

// A cleared record: every byte zero, except Ruta := 999 in the descriptions.
void ClearRec(KontrRec& r);
void ClearRec(TrackRec& r);
void ClearRec(RutbRec& r);
void ClearRec(Rutb24Rec& r);

// Whether dot (x 0..47, y 0..71) of a description picture is set.
bool BildDot(const Rutb24Rec& r, int x, int y);

// The repair of texts written in code page 850 by old programs, applied to
// every record as it is read: each named text field holding one of the twelve
// 850 letters is converted whole to 1252. The key field as stored is what the
// index holds, so callers that touch the key use the bytes from before.
void RepairLegacyText(KontrRec& r);
void RepairLegacyText(TrackRec& r);
void RepairLegacyText(RutbRec& r);
void RepairLegacyText(Rutb24Rec& r);

}  // namespace bv::registers
