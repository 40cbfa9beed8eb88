/*
 * Gives typed access to printer data kept as raw bytes, and builds and takes apart device-names
 * blocks. Device-mode and device-names values are put together low byte first whatever the host's
 * byte order, while page-setup values are copied in the host's own order. Texts are 1252 on the
 * caller's side and 16-bit units inside the blocks.
 */
#include "printing/settings/setupblock.h"

#include <cstring>

#include "foundation/codepage.h"

namespace bv::printing {

// The caller must keep at and at + 1 inside the 220 bytes. Bytes 0x2C, 0x01 read as 300.
uint16_t DevModeBytes::U16(int at) const {
    return uint16_t(Bytes[at] | (Bytes[at + 1] << 8));
}

void DevModeBytes::SetU16(int at, uint16_t v) {
    Bytes[at] = uint8_t(v);
    Bytes[at + 1] = uint8_t(v >> 8);
}

std::string DevModeBytes::DeviceName() const {
    std::string name;
    // The bound ends a name that fills all 32 units without a terminator.
    for (int i = 0; i < DeviceNameChars; ++i) {
        uint16_t c = U16(2 * i);
        if (c == 0) break;
        name += char(UnicodeToCp1252(c));
    }
    return name;
}

void DevModeBytes::SetDeviceName(std::string_view cp1252) {
    // Clears what a longer earlier name left behind and supplies the terminator, since the loop
    // below writes at most 31 units.
    std::memset(Bytes, 0, 2 * DeviceNameChars);
    size_t n = cp1252.size() < size_t(DeviceNameChars - 1) ? cp1252.size() : DeviceNameChars - 1;
    for (size_t i = 0; i < n; ++i)
        SetU16(int(2 * i), uint16_t(Cp1252ToUnicode(uint8_t(cp1252[i]))));
}

uint32_t PageSetupBytes::U32(int at) const {
    uint32_t v;
    // Copying avoids an unaligned or wrongly typed read of the byte array.
    std::memcpy(&v, Bytes + at, 4);
    return v;
}

void PageSetupBytes::SetU32(int at, uint32_t v) {
    std::memcpy(Bytes + at, &v, 4);
}

void PageSetupBytes::SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    SetU32(44, uint32_t(left));
    SetU32(48, uint32_t(top));
    SetU32(52, uint32_t(right));
    SetU32(56, uint32_t(bottom));
}

PrinterSetupBlock EmptySetupBlock() {
    PrinterSetupBlock b;
    std::memset(static_cast<void*>(&b), 0, sizeof b);
    return b;
}

void SetFieldText(char* field, size_t size, std::string_view text) {
    std::memset(field, 0, size);
    // The size must be at least 1. A text of 90 characters in an 81-byte field keeps 80, and the
    // last zero byte stays as terminator.
    std::memcpy(field, text.data(), text.size() < size ? text.size() : size - 1);
}

namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

uint16_t GetU16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

// Writes one unit per character plus a terminator; the offsets in MakeDevNames count on exactly
// that length.
void PutName(std::vector<uint8_t>& out, std::string_view cp1252) {
    for (char c : cp1252) PutU16(out, uint16_t(Cp1252ToUnicode(uint8_t(c))));
    PutU16(out, 0);
}

bool NameAt(const uint8_t* block, size_t size, uint16_t offset, std::string& name) {
    name.clear();
    for (size_t at = size_t(offset) * 2;; at += 2) {
        // Tested before every unit, so a bad offset or a missing terminator ends in false, with
        // the characters read so far left in name.
        if (at + 2 > size) return false;
        uint16_t c = GetU16(block + at);
        if (c == 0) return true;
        name += char(UnicodeToCp1252(c));
    }
}

}  // namespace

std::vector<uint8_t> MakeDevNames(std::string_view driver, std::string_view device,
                                  std::string_view port, bool isDefault) {
    std::vector<uint8_t> out;
    // Offsets count 16-bit units, and the four header words take units 0 to 3. A driver name of 8
    // characters and a device name of 10 give offsets 4, 13 and 24.
    uint16_t driverAt = 4;
    uint16_t deviceAt = uint16_t(driverAt + driver.size() + 1);
    uint16_t portAt = uint16_t(deviceAt + device.size() + 1);
    PutU16(out, driverAt);
    PutU16(out, deviceAt);
    PutU16(out, portAt);
    PutU16(out, isDefault ? 1 : 0);
    PutName(out, driver);
    PutName(out, device);
    PutName(out, port);
    return out;
}

bool SplitDevNames(const uint8_t* block, size_t size, std::string& driver, std::string& device,
                   std::string& port) {
    if (size < 8) return false;
    // Stops at the first name that fails, leaving the later strings as the caller passed them, so
    // use the names only on true.
    return NameAt(block, size, GetU16(block), driver) &&
           NameAt(block, size, GetU16(block + 2), device) &&
           NameAt(block, size, GetU16(block + 4), port);
}

}  // namespace bv::printing
