#pragma once
// A font as the settings store it: 100 bytes inside a printer setup block.
//
//   offset size field     meaning
//        0    1 CharSet   character set code (1 = the default set)
//        1    3 Reserved1
//        4    4 Color     0x00BBGGRR
//        8    4 Height    pixels at 96 dpi; > 0 cell height, < 0 character height
//       12    4 Size      points, signed
//       16   81 Name      face name, short string of at most 80 characters
//       97    1 Pitch     0 default, 1 variable, 2 fixed
//       98    1 Style     FontBold | FontItalic | FontUnderline | FontStrikeOut
//       99    1 Reserved2
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/shortstr.h"
#include "printing/settings/layer.h"

namespace bv::printing {

enum FontStyleBits : uint8_t {
    FontBold = 1,
    FontItalic = 2,
    FontUnderline = 4,
    FontStrikeOut = 8,
};

enum FontPitch : uint8_t { PitchDefault = 0, PitchVariable = 1, PitchFixed = 2 };

inline constexpr uint8_t DefaultCharSet = 1;
// Font heights are pixels of a 96 dpi display.
inline constexpr int FontDisplayDpi = 96;

#pragma pack(push, 1)
struct FontRecord {
    uint8_t CharSet;
    uint8_t Reserved1[3];
    uint32_t Color;
    int32_t Height;
    int32_t Size;
    ShortStr<80> Name;
    uint8_t Pitch;
    uint8_t Style;
    uint8_t Reserved2;
};
#pragma pack(pop)
static_assert(sizeof(FontRecord) == 100);
static_assert(offsetof(FontRecord, Color) == 4 && offsetof(FontRecord, Height) == 8);
static_assert(offsetof(FontRecord, Size) == 12 && offsetof(FontRecord, Name) == 16);
static_assert(offsetof(FontRecord, Pitch) == 97 && offsetof(FontRecord, Style) == 98);

// The core's description of a toolkit font; ui/ turns it into a real font.
// Size and Height describe one quantity: setting either recomputes the other,
// so whichever is set last decides. Their signs are opposite: a point size
// given as positive is a character height (negative pixels), a positive
// pixel height is a cell height (negative points).
struct FontDesc {
    uint8_t CharSet = DefaultCharSet;
    uint32_t Color = 0;
    int32_t Height = -16;
    int32_t Size = 12;
    std::string Face = "Arial";  // 1252
    uint8_t Pitch = PitchDefault;
    uint8_t Style = 0;

    void SetSize(int32_t points);
    void SetHeight(int32_t pixels);
};

// a * b / c rounded half away from zero; 0 when c is 0.
int32_t MulDivRound(int32_t a, int32_t b, int32_t c);

// Sets the font from the record in the order character set, colour, size,
// height, face, pitch, style: the height comes after the size and decides it.
void ApplyFontRecord(const FontRecord& rec, FontDesc& font);
// Reads every field of the font back into the record; reserved bytes are kept.
void StoreFontRecord(const FontDesc& font, FontRecord& rec);
// A record of face, size, height and style; every other byte 0 (character set 0, black).
FontRecord MakeFontRecord(std::string_view face, int32_t size, int32_t height, uint8_t style);

}  // namespace bv::printing
