/*
 * Checks the fixed binary layout of the printer setup block and the packing of printer names.
 * Values go in through setters and come out as raw bytes or through the matching getters. The
 * names are held in three forms: UTF-16 in the device mode, terminated single-byte text in the
 * block's own fields, and a block of three strings found through offsets in a header.
 */
#include "printing/settings/setupblock.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"

using namespace bv::printing;

namespace {

const uint8_t* BytesOf(const PrinterSetupBlock& b) {
    return reinterpret_cast<const uint8_t*>(&b);
}

}  // namespace

TEST(SetupBlock, DeviceModeFieldsLieAtTheirBlockOffsets) {
    PrinterSetupBlock b = EmptySetupBlock();
    b.DevMode.SetDeviceName("Ly"_cp);
    b.DevMode.SetDriverExtra(0x1234);
    b.DevMode.SetOrientation(2);
    b.DevMode.SetPaperSize(40);
    b.DevMode.SetPrintQuality(600);
    b.DevMode.SetYResolution(300);
    b.PageSetup.SetFlags(0x488);
    b.PageSetup.SetMargins(500, -1, 100, 7);
    // The device mode starts at byte 548. Numbers lie low byte first, so 600 = 0x0258 reads 0x58,
    // 0x02. The margins are four bytes each from 9008, and -1 fills 9012 to 9015 with 0xFF.
    struct {
        int at;
        uint8_t want;
    } cases[] = {
        {548, 'L'},       {549, 0},         {550, 'y'},       {552, 0},  // UTF-16 name
        {548 + 70, 0x34}, {548 + 71, 0x12}, {548 + 76, 2},    {548 + 78, 40},
        {548 + 90, 0x58}, {548 + 91, 0x02}, {548 + 96, 0x2C}, {548 + 97, 0x01},
        {8980, 0x88},     {8981, 0x04},     {9008, 0xF4},     {9009, 0x01},
        {9012, 0xFF},     {9015, 0xFF},     {9016, 100},      {9020, 7},
    };
    for (auto& c : cases) EXPECT_EQ(BytesOf(b)[c.at], c.want) << "offset " << c.at;
    EXPECT_EQ(b.DevMode.DeviceName(), "Ly");
}

TEST(SetupBlock, DeviceNameKeepsNonAsciiLettersAndStaysTerminated) {
    DevModeBytes m{};
    m.SetDeviceName(Cp("Skrivare på våning två, den stora i hörnet"));
    EXPECT_EQ(m.DeviceName(), Cp("Skrivare på våning två, den sto"));
    // 31 letters of two bytes put the terminator at byte 62.
    EXPECT_EQ(m.DeviceName().size(), 31u);
    EXPECT_EQ(m.Bytes[62], 0);
    EXPECT_EQ(m.U16(2 * 10), 0xE5);  // å
}

TEST(SetupBlock, FieldTextIsCutAndTerminated) {
    PrinterSetupBlock b = EmptySetupBlock();
    SetFieldText(b.DeviceName, std::string(100, 'x'));
    EXPECT_EQ(FieldText(b.DeviceName), std::string(80, 'x'));
    EXPECT_EQ(b.DeviceName[80], 0);
    // An overlong device name must not spill into the port name.
    EXPECT_EQ(b.PortName[0], 0);
}

TEST(DevNames, SplitGivesBackTheThreeNames) {
    std::vector<uint8_t> block = MakeDevNames("drv", Cp("Skrivare ö"), "usb:", true);
    // The offset counts two-byte units: 4 x 2 = 8 bytes.
    EXPECT_EQ(block[0], 4);  // driver name right behind the 8-byte header
    EXPECT_EQ(block[6], 1);  // default flag
    std::string driver, device, port;
    ASSERT_TRUE(SplitDevNames(block.data(), block.size(), driver, device, port));
    EXPECT_EQ(driver, "drv");
    EXPECT_EQ(device, Cp("Skrivare ö"));
    EXPECT_EQ(port, "usb:");
}

TEST(DevNames, SplitRefusesNamesOutsideTheBlock) {
    std::vector<uint8_t> block = MakeDevNames("drv", "dev", "port", false);
    std::string a, b, c;
    EXPECT_FALSE(SplitDevNames(block.data(), block.size() - 1, a, b, c));  // last NUL cut off
    // Six bytes cannot hold the 8-byte header.
    EXPECT_FALSE(SplitDevNames(block.data(), 6, a, b, c));
    // Moves the device name's offset past the end of the block.
    block[2] = 200;
    EXPECT_FALSE(SplitDevNames(block.data(), block.size(), a, b, c));
}
