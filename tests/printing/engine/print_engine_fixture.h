#pragma once
// The set-up the engine tests share: a recording printer "Laser" of 4800 x
// 6600 pixels at 600 dpi, the progress dialog and event pump of the tests, a
// clock standing at 2026-12-21 10:41:19 and a setup block whose fonts are
// B 12, N 9 and S 6 points. On the recording device that makes
//   B: line 132, character 60, descent 24
//   N: line  99, character 45, descent 18
//   S: line  66, character 30, descent 12   (footer zone 198)
// With the block's margins of 500, 500, 100, 0 thousandths of an inch
// (flag 8): left 300, top 300, gap 60, bottom 0; body 4440 x 6300.
#include <gtest/gtest.h>

#include "fake_message_box.h"
#include "fake_trapport.h"
#include "foundation/core.h"
#include "foundation/fixed_clock.h"
#include "foundation/msgowner.h"
#include "foundation/mymsg.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/printengine.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/layer.h"
#include "recording_printer_port.h"
#include "tests/support/corereset.h"

namespace bv::printing {

inline PrinterSetupBlock TestSetupBlock() {
    PrinterSetupBlock b = EmptySetupBlock();
    SetFieldText(b.DeviceName, "Laser");
    SetFieldText(b.DriverName, "drv");
    SetFieldText(b.PortName, "lpt");
    b.DevModeValid = 1;
    b.DevMode = FakePrinterPort::ModeOf("Laser").Fixed;
    b.LargeFont = MakeFontRecord("Arial", 12, -16, FontBold);
    b.MediumFont = MakeFontRecord("Arial", 9, -12, FontBold);
    b.SmallFont = MakeFontRecord("Arial", 6, -8, FontBold);
    b.PageSetup.SetFlags(0x8);
    b.PageSetup.SetMargins(500, 500, 100, 0);
    b.Columns = 1;
    return b;
}

inline constexpr const char* TestFooterText = "#banvima.example#";
inline constexpr const char* TestStamp = "2026-12-21 10:41:19";

class PrintEngine : public ::testing::Test {
protected:
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    RecordingPrinterPort port;
    FakeMessageBox boxes;
    FakeTrapport dialog;
    FixedClock clock;
    PrinterSetupBlock block = TestSetupBlock();
    int owner = 0;

    PrinterPortScope printerScope{&port};
    ClockPortScope clockScope{&clock};

    void SetUp() override {
        ResetCore();
        PrintSettings().Report.FooterText = TestFooterText;
    }
    void TearDown() override { ResetCore(); }
    bool Start(const char* title = "Kontroller") { return printerinit(title, block, &owner); }
    PrintRecord& Rec() { return port.record; }
    PrintJobState& Job() { return PrJob(); }
};

}  // namespace bv::printing
