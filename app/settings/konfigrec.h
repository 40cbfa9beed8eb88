#pragma once
// The environment record: the program's settings between runs, 60352 bytes at
// the start of the environment file. Texts are 1252, NUL-terminated inside
// their fields; short strings are a length byte and the characters. Reserved
// bytes are zero in a new file and written back as read.
//
//   offset  size field              meaning
//        0     4 Reserved1
//        4     4 FileSetNo          current two-digit file-set number of the registers
//        8     1 LabelSetNo         current label setting, 1 to 10
//        9     1 ReportSetNo        current report setting, 1 to 10
//       10  1025 CommandPath        path text, not used here
//     1035  1025 Reserved2
//     2060  1025 FileMask           file mask, not used here
//     3085    32 ComputerName       short string, at most 31 characters
//     3117  2050 Reserved3
//     5167  1025 DataDir            current data directory, no trailing "/" except "/" itself
//     6192  1025 ImportDir          folder last used by the import's file choice
//     7217     1 DescSet            1 = description register RUTB24, other = RUTBESKR
//     7218     2 Padding1
//     7220   124 PgmFileSetNo       31 file-set numbers, one per program of the family
//     7344 31775 PgmDataDir         31 texts of 1025 bytes: each program's data directory
//    39119  7936 Reserved4
//    47055 12304 Reserved5          eight 1025-byte texts and 513 bytes of another program
//    59359   861 SettingNames       21 short strings of at most 40 characters:
//                                     [0] communication setting, [n] label setting n,
//                                     [10 + n] report setting n (n = 1 to 10)
//    60220     4 KonfigPage         page of the settings dialog shown last, 1-based
//    60224     2 Scale              window scale in percent; outside 100..300: none chosen
//    60226     2 Padding2
//    60228    16 WinLeft, WinTop, WinWidth, WinHeight   main window; 0 = not stored
//    60244   108 Reserved6
#include <cstddef>
#include <cstdint>

#include "app/layer.h"
#include "foundation/shortstr.h"

namespace bv::app {

// The programs of the family; each has its slot in the per-program tables.
enum Tappname : uint8_t {
    olvimaApp = 5,
};
inline constexpr int TappnameCount = 31;

inline constexpr int PathTextSize = 1025;

#pragma pack(push, 1)
struct KonfigRec {
    uint8_t Reserved1[4];
    int32_t FileSetNo;
    uint8_t LabelSetNo;
    uint8_t ReportSetNo;
    char CommandPath[PathTextSize];
    uint8_t Reserved2[1025];
    char FileMask[PathTextSize];
    ShortStr<31> ComputerName;
    uint8_t Reserved3[2050];
    char DataDir[PathTextSize];
    char ImportDir[PathTextSize];
    uint8_t DescSet;
    uint8_t Padding1[2];
    int32_t PgmFileSetNo[TappnameCount];
    char PgmDataDir[TappnameCount][PathTextSize];
    uint8_t Reserved4[7936];
    uint8_t Reserved5[12304];
    ShortStr<40> SettingNames[21];
    int32_t KonfigPage;
    int16_t Scale;
    uint8_t Padding2[2];
    int32_t WinLeft;
    int32_t WinTop;
    int32_t WinWidth;
    int32_t WinHeight;
    uint8_t Reserved6[108];

    ShortStr<40>& LabelSettingName(int n) { return SettingNames[n]; }
    ShortStr<40>& ReportSettingName(int n) { return SettingNames[10 + n]; }
};
#pragma pack(pop)
static_assert(sizeof(KonfigRec) == 60352);
static_assert(offsetof(KonfigRec, FileSetNo) == 4);
static_assert(offsetof(KonfigRec, LabelSetNo) == 8 && offsetof(KonfigRec, ReportSetNo) == 9);
static_assert(offsetof(KonfigRec, CommandPath) == 10);
static_assert(offsetof(KonfigRec, FileMask) == 2060);
static_assert(offsetof(KonfigRec, ComputerName) == 3085);
static_assert(offsetof(KonfigRec, DataDir) == 5167);
static_assert(offsetof(KonfigRec, ImportDir) == 6192);
static_assert(offsetof(KonfigRec, DescSet) == 7217);
static_assert(offsetof(KonfigRec, PgmFileSetNo) == 7220);
static_assert(offsetof(KonfigRec, PgmDataDir) == 7344);
static_assert(offsetof(KonfigRec, Reserved4) == 39119);
static_assert(offsetof(KonfigRec, Reserved5) == 47055);
static_assert(offsetof(KonfigRec, SettingNames) == 59359);
static_assert(offsetof(KonfigRec, KonfigPage) == 60220);
static_assert(offsetof(KonfigRec, Scale) == 60224);
static_assert(offsetof(KonfigRec, WinLeft) == 60228);
static_assert(offsetof(KonfigRec, WinHeight) == 60240);
static_assert(offsetof(KonfigRec, Reserved6) == 60244);

}  // namespace bv::app
