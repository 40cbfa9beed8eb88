#pragma once
// The printer of a setting: names, fonts, device mode, page setup and column
// count, 9548 bytes stored inside every report and label setting. The device
// mode and page setup keep the byte layouts of the Windows DEVMODEW and
// PAGESETUPDLGW structures, so that stored settings move between systems;
// here only the fields listed below are filled or read.
//
//   offset size field
//        0   81 DriverName    8-bit text, NUL-terminated (at most 80 characters)
//       81   81 DeviceName    printer name, same form
//      162   81 PortName      same form
//      243    1 Reserved1
//      244  100 LargeFont     "stor", kind letter B
//      344  100 MediumFont    "mellan", kind letter N
//      444  100 SmallFont     "liten", kind letter S
//      544    1 DevModeValid  1 when DevMode is filled
//      545    3 Reserved2
//      548  220 DevMode       fixed part of the device mode (DevModeBytes)
//      768 8196 DriverData    driver-private device-mode data, DriverExtra bytes (<= 8193)
//     8964   84 PageSetup     page setup (PageSetupBytes)
//     9048  492 DevNames      device-names block as the platform gave it; never interpreted
//     9540    4 Columns       1 to 9
//     9544    4 Reserved3
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "printing/settings/fontrecord.h"
#include "printing/settings/layer.h"

namespace bv::printing {

// Device mode, fixed part (DEVMODEW). Used fields, at offsets of the part:
//   +0 64 device name, 32 UTF-16 units    +76 2 orientation (1 portrait, 2 landscape)
//  +70  2 driver-extra length             +78 2 paper size code
//  +90  2 print quality = horizontal dpi  +96 2 vertical dpi
#pragma pack(push, 1)
struct DevModeBytes {
    static constexpr int DeviceNameChars = 32;
    uint8_t Bytes[220];

    // The name in 1252; characters 1252 lacks read as '?'.
    std::string DeviceName() const;
    // Cut to 31 characters so that the name stays terminated.
    void SetDeviceName(std::string_view cp1252);
    uint16_t DriverExtra() const { return U16(70); }
    void SetDriverExtra(uint16_t n) { SetU16(70, n); }
    int16_t Orientation() const { return int16_t(U16(76)); }
    void SetOrientation(int16_t v) { SetU16(76, uint16_t(v)); }
    int16_t PaperSize() const { return int16_t(U16(78)); }
    void SetPaperSize(int16_t v) { SetU16(78, uint16_t(v)); }
    int16_t PrintQuality() const { return int16_t(U16(90)); }
    void SetPrintQuality(int16_t v) { SetU16(90, uint16_t(v)); }
    int16_t YResolution() const { return int16_t(U16(96)); }
    void SetYResolution(int16_t v) { SetU16(96, uint16_t(v)); }

    uint16_t U16(int at) const;
    void SetU16(int at, uint16_t v);
};

// Page setup (PAGESETUPDLGW, 84 bytes). Used fields, at offsets of the part:
//  +16 4 flags     +44 16 margins left, top, right, bottom (signed 32-bit)
struct PageSetupBytes {
    uint8_t Bytes[84];

    uint32_t Flags() const { return U32(16); }
    void SetFlags(uint32_t f) { SetU32(16, f); }
    int32_t MarginLeft() const { return int32_t(U32(44)); }
    int32_t MarginTop() const { return int32_t(U32(48)); }
    int32_t MarginRight() const { return int32_t(U32(52)); }
    int32_t MarginBottom() const { return int32_t(U32(56)); }
    void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom);

    uint32_t U32(int at) const;
    void SetU32(int at, uint32_t v);
};
#pragma pack(pop)
static_assert(sizeof(DevModeBytes) == 220 && sizeof(PageSetupBytes) == 84);

// Page-setup flags of the default-printer request. PsdMarginsPerMilleInch is
// how the print engine reads bit value 8: the margins of a page setup that
// has it are thousandths of an inch, of one without it hundredths of a
// millimetre. (The page-setup dialog of Windows sets the same bit for metric
// margins; settings made there keep the engine's reading of it.)
inline constexpr uint32_t PsdInThousandthsOfInch = 0x4;
inline constexpr uint32_t PsdMarginsPerMilleInch = 0x8;
inline constexpr uint32_t PsdNoWarning = 0x80;
inline constexpr uint32_t PsdReturnDefault = 0x400;

// The most driver-private bytes a block keeps.
inline constexpr int MaxDriverExtra = 8193;
inline constexpr int DevNamesCapacity = 492;

#pragma pack(push, 1)
struct PrinterSetupBlock {
    char DriverName[81];
    char DeviceName[81];
    char PortName[81];
    uint8_t Reserved1;
    FontRecord LargeFont;
    FontRecord MediumFont;
    FontRecord SmallFont;
    uint8_t DevModeValid;
    uint8_t Reserved2[3];
    DevModeBytes DevMode;
    uint8_t DriverData[8196];
    PageSetupBytes PageSetup;
    uint8_t DevNames[DevNamesCapacity];
    int32_t Columns;
    uint8_t Reserved3[4];
};
#pragma pack(pop)
static_assert(sizeof(PrinterSetupBlock) == 9548);
static_assert(offsetof(PrinterSetupBlock, DeviceName) == 81);
static_assert(offsetof(PrinterSetupBlock, PortName) == 162);
static_assert(offsetof(PrinterSetupBlock, LargeFont) == 244);
static_assert(offsetof(PrinterSetupBlock, MediumFont) == 344);
static_assert(offsetof(PrinterSetupBlock, SmallFont) == 444);
static_assert(offsetof(PrinterSetupBlock, DevModeValid) == 544);
static_assert(offsetof(PrinterSetupBlock, DevMode) == 548);
static_assert(offsetof(PrinterSetupBlock, DriverData) == 768);
static_assert(offsetof(PrinterSetupBlock, PageSetup) == 8964);
static_assert(offsetof(PrinterSetupBlock, DevNames) == 9048);
static_assert(offsetof(PrinterSetupBlock, Columns) == 9540);

// A block of zero bytes.
PrinterSetupBlock EmptySetupBlock();

// The text of a NUL-terminated field; a field without NUL reads whole.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n] != 0) ++n;
    return std::string(field, n);
}
// Stores text cut to N - 1 characters, zero-filled behind it.
void SetFieldText(char* field, size_t size, std::string_view text);
template <size_t N>
void SetFieldText(char (&field)[N], std::string_view text) {
    SetFieldText(field, N, text);
}

// Device-names block (DEVNAMES with UTF-16 texts): three 16-bit offsets in
// characters from the block start to the driver, device and port names, a
// 16-bit default flag, then the three NUL-terminated names.
std::vector<uint8_t> MakeDevNames(std::string_view driver, std::string_view device,
                                  std::string_view port, bool isDefault);
// The three names (1252) of a device-names block; false when an offset or a
// name lies outside the block.
bool SplitDevNames(const uint8_t* block, size_t size, std::string& driver, std::string& device,
                   std::string& port);

}  // namespace bv::printing
