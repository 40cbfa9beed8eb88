#pragma once
// A report setting: printer, fonts, footer and closing pictures of register
// reports, 15956 bytes in the environment file. Reserved bytes are zero in a
// new setting and written back as read.
//
//   offset size field
//        0 1026 Reserved1
//     1026   65 FooterText    short string, at most 64 characters; line 2 of every footer
//     1091    1 Reserved2
//     1092 9548 PrinterSetup
//    10640   21 Flags         reserved; a new setting has 1 at 10641, else 0
//    10661    3 Reserved3
//    10664 5160 Pictures      five PictureSlot of 1032 bytes: the closing pictures
//    15824    1 LayoutMark    'L' (0x4C) when LayoutFlags holds options, else reserved
//    15825    1 LayoutFlags   options of the description sheet, read only under the mark:
//                             bit 0 a thicker line after every third control row,
//                             bit 1 the climb beside the length in the header row,
//                             bit 2 the length in kilometres with one decimal
//    15826    1 TextMark      'T' (0x54) when TextFlags holds a choice, else reserved
//    15827    1 TextFlags     the kind of course sheet, read only under the mark:
//                             bits 0-1 0 symbols, 1 text, 2 symbols and text,
//                             bit 2 the text in English (clear: Swedish)
//    15828  128 Reserved4
//
// The layout and text bytes were reserved: a setting stored before them has
// zero there (or anything but the marks), and prints as it always did.
// PictureSlot:
//        0 1025 FileName      8-bit text, NUL-terminated (at most 1024 characters)
//     1025    1 Active        0 or 1
//     1026    2 Reserved
//     1028    4 Divisor       1 to 9: the picture gets 1/Divisor of the width
#include <cstddef>
#include <cstdint>

#include "foundation/shortstr.h"
#include "printing/settings/layer.h"
#include "printing/settings/setupblock.h"

namespace bv::printing {

#pragma pack(push, 1)
struct PictureSlot {
    char FileName[1025];
    uint8_t Active;
    uint8_t Reserved[2];
    int32_t Divisor;
};

struct ReportSetting {
    uint8_t Reserved1[1026];
    ShortStr<64> FooterText;
    uint8_t Reserved2[1];
    PrinterSetupBlock PrinterSetup;
    uint8_t Flags[21];
    uint8_t Reserved3[3];
    PictureSlot Pictures[5];
    uint8_t LayoutMark;
    uint8_t LayoutFlags;
    uint8_t TextMark;
    uint8_t TextFlags;
    uint8_t Reserved4[128];
};
#pragma pack(pop)
static_assert(sizeof(PictureSlot) == 1032 && offsetof(PictureSlot, Divisor) == 1028);
static_assert(sizeof(ReportSetting) == 15956);
static_assert(offsetof(ReportSetting, FooterText) == 1026);
static_assert(offsetof(ReportSetting, PrinterSetup) == 1092);
static_assert(offsetof(ReportSetting, Flags) == 10640);
static_assert(offsetof(ReportSetting, Pictures) == 10664);
static_assert(offsetof(ReportSetting, LayoutMark) == 15824);
static_assert(offsetof(ReportSetting, LayoutFlags) == 15825);
static_assert(offsetof(ReportSetting, TextMark) == 15826);
static_assert(offsetof(ReportSetting, TextFlags) == 15827);
static_assert(offsetof(ReportSetting, Reserved4) == 15828);

inline constexpr int SettingCount = 10;

}  // namespace bv::printing
