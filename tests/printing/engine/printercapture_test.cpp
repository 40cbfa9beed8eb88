/*
 * Checks the transfer of printer choices between the printer port and a PrinterSetupBlock.
 * CapturePrinter copies the current printer into the block, CaptureDefaultPrinter fills it from
 * the default printer and its page setup, and RestorePrinter and SelectReportPrinter go the other
 * way and select a printer on the port. The fake port supplies the printers and records the last
 * selection, while failures are read from the shared MyMsg text and from the message boxes.
 */
#include "printing/engine/printercapture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "printing/engine/fake_message_box.h"
#include "printing/engine/fake_printer_port.h"
#include "printing/settings/reportsetting.h"

using namespace bv::printing;

namespace {

// MyMsg is shared between tests, so it is emptied first; otherwise an earlier test's error could
// satisfy a comparison.
class PrinterCapture : public ::testing::Test {
protected:
    FakePrinterPort port;
    FakeMessageBox boxes;
    PrinterPortScope printerScope{&port};
    void SetUp() override { ResetMyMsg(); }
};

}  // namespace

TEST_F(PrinterCapture, CaptureCopiesNamesAndDeviceModeOfTheCurrentPrinter) {
    port.current = FakePrinterPort::Describe("Laser");
    port.current.Mode = FakePrinterPort::ModeOf("Laser", 3);
    port.current.Port = "usb:";
    PrinterSetupBlock b = EmptySetupBlock();
    b.Columns = 3;
    // Filled with a value other than zero so that the clearing of the unused driver data can be
    // seen.
    std::memset(b.DriverData, 0xEE, sizeof b.DriverData);
    CapturePrinter(b);
    EXPECT_EQ(b.DevModeValid, 1);
    EXPECT_EQ(FieldText(b.DeviceName), "Laser");
    EXPECT_EQ(FieldText(b.DriverName), "Laser driver");
    EXPECT_EQ(FieldText(b.PortName), "usb:");
    EXPECT_EQ(b.DevMode.DeviceName(), "Laser");
    EXPECT_EQ(b.DevMode.DriverExtra(), 3);
    // The fake's driver data byte i is i * 7 + 1, so three bytes are 1, 8, 15 and index 2 is the
    // last one copied.
    EXPECT_EQ(b.DriverData[2], 15);
    EXPECT_EQ(b.DriverData[3], 0);  // the rest of the area was cleared
    EXPECT_EQ(b.Columns, 3);
}

// The longest driver data kept is 8193 bytes. One byte more and the whole of it is dropped and the
// length set to 0, never cut short, so length and data agree.
TEST_F(PrinterCapture, DriverDataOfZeroOrTooManyBytesIsStoredAsLengthZero) {
    for (int extra : {0, 8194, 9000}) {
        port.current.Mode = FakePrinterPort::ModeOf("PDF", extra);
        PrinterSetupBlock b = EmptySetupBlock();
        CapturePrinter(b);
        EXPECT_EQ(b.DevMode.DriverExtra(), 0) << extra;
        EXPECT_EQ(b.DriverData[0], 0) << extra;
    }
    port.current.Mode = FakePrinterPort::ModeOf("PDF", 8193);
    PrinterSetupBlock b = EmptySetupBlock();
    CapturePrinter(b);
    EXPECT_EQ(b.DevMode.DriverExtra(), 8193);
    // CapturePrinter drops oversized data silently, whereas CaptureDefaultPrinter shows a message
    // box for it.
    EXPECT_TRUE(boxes.texts.empty());
}

// Without a current printer the block is not even partly cleared: the old device name stays.
TEST_F(PrinterCapture, CaptureWithoutCurrentPrinterLeavesTheBlock) {
    port.hasCurrent = false;
    PrinterSetupBlock b = EmptySetupBlock();
    SetFieldText(b.DeviceName, "old");
    CapturePrinter(b);
    EXPECT_EQ(b.DevModeValid, 0);
    EXPECT_EQ(FieldText(b.DeviceName), "old");
}

TEST_F(PrinterCapture, DefaultPrinterBringsNamesPageSetupAndDeviceNames) {
    PrinterSetupBlock b = EmptySetupBlock();
    ASSERT_TRUE(CaptureDefaultPrinter(b));
    EXPECT_EQ(b.DevModeValid, 1);
    EXPECT_EQ(FieldText(b.DeviceName), "PDF");
    EXPECT_EQ(FieldText(b.DriverName), "drv");
    EXPECT_EQ(FieldText(b.PortName), "port:");
    EXPECT_EQ(b.PageSetup.Flags(), PsdReturnDefault | PsdNoWarning);
    EXPECT_EQ(b.PageSetup.MarginBottom(), 4);
    std::vector<uint8_t> names = MakeDevNames("drv", "PDF", "port:", true);
    EXPECT_EQ(std::memcmp(b.DevNames, names.data(), names.size()), 0);
}

// The 300-character driver name makes the device names too large for their field, which is then
// zeroed instead of holding a cut block. The driver name itself is still stored, cut to 80
// characters, and the capture succeeds.
TEST_F(PrinterCapture, AnOversizedDeviceNamesBlockIsNotStoredButNamesTheDriver) {
    port.defaultDriver = std::string(300, 'd');
    PrinterSetupBlock b = EmptySetupBlock();
    std::memset(b.DevNames, 0x11, sizeof b.DevNames);
    ASSERT_TRUE(CaptureDefaultPrinter(b));
    EXPECT_EQ(b.DevNames[0], 0);
    EXPECT_EQ(b.DevNames[491], 0);
    EXPECT_EQ(FieldText(b.DriverName), std::string(80, 'd'));
    EXPECT_EQ(FieldText(b.DeviceName), "PDF");
}

// Too much driver data is no failure: the capture returns true with length 0, and the box gives
// the size found and the limit.
TEST_F(PrinterCapture, DefaultPrinterWithOversizedDriverDataSaysSo) {
    port.defaultDriverExtra = 9000;
    PrinterSetupBlock b = EmptySetupBlock();
    ASSERT_TRUE(CaptureDefaultPrinter(b));
    EXPECT_EQ(b.DevMode.DriverExtra(), 0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "glodefs:skrivardrivrutinens storlek är för stor  9000 [ 8193]"_cp);
}

// The block must not be marked valid after a failure, since RestorePrinter goes by that mark.
TEST_F(PrinterCapture, DefaultPrinterFailureLeavesTheErrorCodeInMyMsg) {
    port.defaultFails = true;
    port.defaultError = 4104;
    PrinterSetupBlock b = EmptySetupBlock();
    EXPECT_FALSE(CaptureDefaultPrinter(b));
    EXPECT_EQ(MyMsg(), "pagesetupdlg error: 4104");
    EXPECT_EQ(b.DevModeValid, 0);
}

TEST_F(PrinterCapture, RestoreSelectsTheBlockPrinterWithItsDeviceMode) {
    PrinterSetupBlock b = EmptySetupBlock();
    port.current = FakePrinterPort::Describe("Laser");
    port.current.Mode = FakePrinterPort::ModeOf("Laser", 5);
    port.current.Mode.Fixed.SetOrientation(2);
    CapturePrinter(b);
    // Moves the port to another printer, so that the restore has something to change.
    port.current = FakePrinterPort::Describe("PDF");
    ASSERT_TRUE(RestorePrinter(b));
    EXPECT_EQ(port.lastDevice, "Laser");
    ASSERT_TRUE(port.lastHadMode);
    EXPECT_EQ(port.lastMode.Fixed.Orientation(), 2);
    EXPECT_EQ(port.lastMode.DriverData.size(), 5u);
    EXPECT_EQ(port.current.Device, "Laser");
}

// A device name alone is not enough here: without a valid device mode the restore gives up before
// it asks the port to select anything.
TEST_F(PrinterCapture, RestoreOfAnInvalidBlockChangesNothing) {
    PrinterSetupBlock b = EmptySetupBlock();
    SetFieldText(b.DeviceName, "Laser");
    EXPECT_FALSE(RestorePrinter(b));
    EXPECT_EQ(port.selects, 0);
    EXPECT_EQ(MyMsg(), "Error! Kan ej finna default skrivare.");
    EXPECT_EQ(port.current.Device, "PDF");
}

// Unlike RestorePrinter, this accepts a block without a valid device mode and selects by name
// alone. A failed selection leaves the earlier printer current.
TEST_F(PrinterCapture, ReportPrinterIsSelectedByNameAndFailsForAnUnknownOne) {
    ReportSetting s{};
    SetFieldText(s.PrinterSetup.DeviceName, "Laser");
    EXPECT_TRUE(SelectReportPrinter(s));
    EXPECT_FALSE(port.lastHadMode);  // no valid device mode: the printer's own defaults
    SetFieldText(s.PrinterSetup.DeviceName, "Gone");
    EXPECT_FALSE(SelectReportPrinter(s));
    EXPECT_EQ(port.current.Device, "Laser");
}

// With a null port installed, GetPrinterPort still returns a port that can be called. It lists no
// printers and reports the same 4104 as a missing default printer.
TEST(PrinterPortSlot, WithoutAPortThereAreNoPrinters) {
    PrinterPortScope none(nullptr);
    ResetMyMsg();
    PrinterSetupBlock b = EmptySetupBlock();
    EXPECT_TRUE(GetPrinterPort().InstalledPrinters().empty());
    EXPECT_FALSE(CaptureDefaultPrinter(b));
    EXPECT_EQ(MyMsg(), "pagesetupdlg error: 4104");
}
