/*
 * Checks ChoosePrinter, which selects a starting printer on the port, shows the setup dialog and
 * reads the port's current printer back into the block when the user confirms. A scripted dialog
 * plays the user and shares the fake port with the code under test, so its pick reaches the block
 * through the port alone. The tests cover what is replaced, what is kept and which printer the
 * dialog opens on.
 */
#include "printing/engine/printerchoice.h"

#include <gtest/gtest.h>

#include <cstring>

#include "printing/engine/fake_printer_port.h"
#include "printing/engine/printerdialog.h"

using namespace bv::printing;

namespace {

// The user at the printer-setup dialog: sees which printer it opened on, then
// picks one (with driver data of a given length) or cancels.
class ScriptedPrinterDialog : public PrinterDialogPort {
public:
    explicit ScriptedPrinterDialog(FakePrinterPort& port) : port_(port) {}
    bool confirm = true;
    std::string pick = "Laser";
    int driverExtra = 0;
    int16_t orientation = 2;
    std::string openedOn;
    int shown = 0;

    // Notes the current printer before picking, since the pick replaces it. Cancelling returns
    // ahead of any selection but still counts as shown.
    bool ShowPrinterSetup(void*) override {
        ++shown;
        CurrentPrinterInfo now;
        if (port_.CurrentPrinter(now)) openedOn = now.Device;
        if (!confirm) return false;
        DeviceMode m = FakePrinterPort::ModeOf(pick, driverExtra);
        m.Fixed.SetOrientation(orientation);
        port_.SelectPrinter(pick, &m);
        // Changed after the selection, so a block holding "usb:" must have been filled from the
        // current printer as it stood when the dialog closed.
        port_.current.Port = "usb:";
        return true;
    }

private:
    FakePrinterPort& port_;
};

// The dialog keeps a reference to the port, so the port is declared first. The scopes come last
// and are therefore removed before the objects they install.
class PrinterChoice : public ::testing::Test {
protected:
    FakePrinterPort port;
    ScriptedPrinterDialog dialog{port};
    PrinterPortScope portScope{&port};
    PrinterDialogPortScope dialogScope{&dialog};
    // Besides a valid device mode, the block gets columns, a font and margins that a printer
    // choice has no business changing, so that a test can look for them afterwards.
    static PrinterSetupBlock BlockOn(const std::string& device) {
        PrinterSetupBlock b = EmptySetupBlock();
        SetFieldText(b.DeviceName, device);
        b.DevModeValid = 1;
        b.DevMode = FakePrinterPort::ModeOf(device).Fixed;
        b.Columns = 4;
        b.MediumFont = MakeFontRecord("Arial", 11, 11, FontBold);
        b.PageSetup.SetMargins(500, 500, 100, 0);
        return b;
    }
};

}  // namespace

TEST_F(PrinterChoice, TheChosenPrinterIsReadBackIntoTheBlock) {
    PrinterSetupBlock b = BlockOn("PDF");
    std::memset(b.DriverData, 0xEE, sizeof b.DriverData);
    const PrinterSetupBlock before = b;
    dialog.driverExtra = 5;
    ASSERT_TRUE(ChoosePrinter(b, nullptr));
    EXPECT_EQ(dialog.openedOn, "PDF");
    EXPECT_EQ(b.DevModeValid, 1);
    EXPECT_EQ(FieldText(b.DeviceName), "Laser");
    EXPECT_EQ(FieldText(b.DriverName), "Laser driver");
    EXPECT_EQ(FieldText(b.PortName), "usb:");
    EXPECT_EQ(b.DevMode.DeviceName(), "Laser");
    EXPECT_EQ(b.DevMode.Orientation(), 2);
    EXPECT_EQ(b.DevMode.DriverExtra(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.DriverData[i], uint8_t(i * 7 + 1));
    // The old 0xEE bytes past the five new ones must be gone, or data of the earlier printer would
    // remain behind the new driver data.
    for (size_t i = 5; i < sizeof b.DriverData; ++i) ASSERT_EQ(b.DriverData[i], 0) << i;
    std::vector<uint8_t> names = MakeDevNames("Laser driver", "Laser", "usb:", false);
    EXPECT_EQ(std::memcmp(b.DevNames, names.data(), names.size()), 0);
    // Everything else of the block stays.
    EXPECT_EQ(b.Columns, 4);
    EXPECT_EQ(std::memcmp(&b.MediumFont, &before.MediumFont, sizeof b.MediumFont), 0);
    EXPECT_EQ(std::memcmp(&b.PageSetup, &before.PageSetup, sizeof b.PageSetup), 0);
}

// Tries both sides of each limit. Byte 0 of the fake's data is 0 * 7 + 1 = 1, so a 1 there means
// the data was stored and a 0 that it was cleared.
TEST_F(PrinterChoice, DriverDataIsKeptOnlyWhenItsLengthIs1To8193) {
    struct {
        int extra;
        int stored;
    } cases[] = {{0, 0}, {1, 1}, {8193, 8193}, {8194, 0}};
    for (auto& c : cases) {
        PrinterSetupBlock b = BlockOn("PDF");
        dialog.driverExtra = c.extra;
        ASSERT_TRUE(ChoosePrinter(b, nullptr));
        EXPECT_EQ(b.DevMode.DriverExtra(), c.stored) << c.extra;
        EXPECT_EQ(b.DriverData[0], c.stored ? 1 : 0) << c.extra;
    }
}

// The dialog has opened on the block's printer, so a selection was made on the port before the
// user cancelled. The block is compared byte for byte to show that none of this reached it.
TEST_F(PrinterChoice, CancellingLeavesTheBlockAsItWas) {
    PrinterSetupBlock b = BlockOn("Laser");
    const PrinterSetupBlock before = b;
    dialog.confirm = false;
    EXPECT_FALSE(ChoosePrinter(b, nullptr));
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.openedOn, "Laser");
    EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0);
}

// When the block's printer cannot be selected, the default is taken even though the current
// "Laser" is installed. The current printer counts only for a block without a valid device mode,
// and only if it is in the list.
TEST_F(PrinterChoice, TheDialogOpensOnTheBlockPrinterElseTheCurrentElseTheDefault) {
    struct {
        const char* device;
        bool valid;
        const char* current;
        const char* openedOn;
    } cases[] = {
        {"Laser", true, "PDF", "Laser"},  // the block's printer
        {"Borta", true, "Laser", "PDF"},  // not installed: the default
        {"Laser", false, "PDF", "PDF"},   // no device mode: the current one stays
        {"PDF", false, "Borta", "PDF"},   // a current printer outside the list: the default
    };
    for (auto& c : cases) {
        // Set anew each turn, because the confirmed dialog of the turn before left "Laser" as the
        // current printer.
        port.current = FakePrinterPort::Describe(c.current);
        PrinterSetupBlock b = BlockOn(c.device);
        b.DevModeValid = c.valid;
        ASSERT_TRUE(ChoosePrinter(b, nullptr));
        EXPECT_EQ(dialog.openedOn, c.openedOn) << c.device << " " << c.current;
    }
}

// The inner scope hides the fixture's dialog for this test. With none to show, the result is the
// same as a cancel: false, and the block's device name is kept.
TEST_F(PrinterChoice, WithoutADialogNothingIsChosen) {
    PrinterDialogPortScope noDialog(nullptr);
    PrinterSetupBlock b = BlockOn("Laser");
    EXPECT_FALSE(ChoosePrinter(b, nullptr));
    EXPECT_EQ(FieldText(b.DeviceName), "Laser");
}
