/*
 * Prints a running log line by line on the system default printer, in one static job state.
 * LogListStart opens the device, begins the document and fixes the layout; LogListLine prints and
 * moves down; LogListEnd restores the font and ends the document. While started is false, lines
 * are dropped.
 */
#include "printing/loglist.h"

#include <memory>
#include <string>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "printing/printerport.h"

namespace {

// The list's one job and its fixed layout, valid while started.
struct LogListState {
    std::unique_ptr<PrinterDevice> device;
    bool started = false;
    FontDesc savedFont;
    int x0 = 0;
    int lineHeight = 0;
    int bottom = 0;
    int y = 0;
};

LogListState& State() {
    static LogListState state;
    return state;
}

FontDesc LogFont() {
    FontDesc f;
    f.Face = "Courier New";
    f.SetSize(10);
    f.Pitch = PitchFixed;
    f.Style = FontBold;
    return f;
}

// Makes the system default printer current, with its own device mode.
bool SelectDefaultPrinter() {
    PrinterPort& port = GetPrinterPort();
    DefaultPrinterInfo info;
    uint32_t error = 0;
    if (!port.DefaultPageSetup(info, error)) {
        MyMsg() = "pagesetupdlg error: " + std::to_string(error);
        return false;
    }
    std::string driver, device, portName;
    // When the names block cannot be split, the name in the device mode serves.
    if (!SplitDevNames(info.DevNames.data(), info.DevNames.size(), driver, device, portName))
        device = info.Mode.Fixed.DeviceName();
    return port.SelectPrinter(device, &info.Mode);
}

}  // namespace

void LogListStart(std::string_view title) {
    LogListState& s = State();
    // A list started twice keeps what it printed so far.
    if (s.started) LogListEnd();
    if (!SelectDefaultPrinter()) return;
    std::unique_ptr<PrinterDevice> device = GetPrinterPort().OpenDevice();
    if (device) {
        s.savedFont = device->Font();
        device->SetFont(LogFont());
    }
    if (!device || !device->BeginDoc(title)) {
        MyMsg() = "Kan ej skapa vald skrivare enligt inställningar"_cp;
        // The local device is released here and started stays false, so a failed start leaves no
        // open job.
        return;
    }
    s.device = std::move(device);
    s.x0 = s.device->TextExtent("WWWWWW").Width;
    // A text height of 50 gives lines of 60; on a page of 3000 the first stands at 120 and the
    // last at 2880, 47 in all.
    s.lineHeight = s.device->TextExtent("WW").Height * 6 / 5;
    s.bottom = s.device->PageHeight() - 2 * s.lineHeight;
    s.y = 2 * s.lineHeight;
    s.started = true;
}

void LogListLine(std::string_view text) {
    LogListState& s = State();
    if (!s.started) return;
    s.device->TextOut(s.x0, s.y, text);
    s.y += s.lineHeight;
    if (s.y > s.bottom) {
        LogListEnd();
        // The list goes on in a new document, not on a new page; if that start fails, later lines
        // are dropped.
        LogListStart(". forts...");
    }
}

void LogListEnd() {
    LogListState& s = State();
    if (!s.started) return;
    s.device->SetFont(s.savedFont);
    s.device->EndDoc();
    s.device.reset();
    s.started = false;
}

std::string_view LogListPass(std::string_view text) {
    // A start that failed is tried again at the next call.
    if (!State().started) LogListStart("logglista");
    return text;
}

bool LogListStarted() {
    return State().started;
}

void ResetLogList() {
    LogListState& s = State();
    if (s.device) s.device->Abort();
    s = LogListState{};
}
