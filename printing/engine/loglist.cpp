#include "printing/engine/loglist.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/msgbox.h"
#include "foundation/mymsg.h"
#include "printing/engine/printerport.h"
#include "printing/engine/wraptext.h"

namespace bv::printing {

namespace {

// The notice box that reports a list that could not be printed.
constexpr int LogFailureBox = 201;

// The list's one job and its fixed layout, valid while started.
struct LogListState {
    std::unique_ptr<PrinterDevice> device;
    bool started = false;
    bool inSeries = false;  // a job series of the port is open
    bool broken = false;    // failed and reported: lines are dropped until LogListEnd
    int failures = 0;
    FontDesc savedFont;
    int x0 = 0;
    int lineHeight = 0;
    int bottom = 0;
    int y = 0;
};

LogListState& State() {
    return CurrentCore().Part<LogListState>(CoreSlot::LogList);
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
    if (!SplitDevNames(info.DevNames.data(), info.DevNames.size(), driver, device, portName))
        device = info.Mode.Fixed.DeviceName();
    return port.SelectPrinter(device, &info.Mode);
}

// Begins one page's job on the current printer; false with the reason in
// the status message (the printer's own when it left one).
bool StartJob(std::string_view title) {
    LogListState& s = State();
    const std::string before = MyMsg().Str();
    std::unique_ptr<PrinterDevice> device = GetPrinterPort().OpenDevice();
    if (device) {
        s.savedFont = device->Font();
        device->SetFont(LogFont());
    }
    if (!device || !device->BeginDoc(title)) {
        if (MyMsg().Str() == before) MyMsg() = "Kan ej skapa vald skrivare enligt inställningar"_cp;
        return false;
    }
    s.device = std::move(device);
    s.x0 = s.device->TextExtent("WWWWWW").Width;
    s.lineHeight = s.device->TextExtent("WW").Height * 6 / 5;
    s.bottom = s.device->PageHeight() - 2 * s.lineHeight;
    s.y = 2 * s.lineHeight;
    s.started = true;
    return true;
}

// Ends the page's job; false when the printer could not take it.
bool EndJob() {
    LogListState& s = State();
    const std::string before = MyMsg().Str();
    s.device->SetFont(s.savedFont);
    const bool ok = s.device->EndDoc();
    s.device.reset();
    s.started = false;
    if (!ok && MyMsg().Str() == before) MyMsg() = "Logglistan kunde inte skrivas ut"_cp;
    return ok;
}

bool EndSeries() {
    LogListState& s = State();
    if (!s.inSeries) return true;
    s.inSeries = false;
    return GetPrinterPort().EndJobSeries();
}

// Reports the list's failure once; the rest of the list is dropped.
void Fail() {
    LogListState& s = State();
    ++s.failures;
    s.broken = true;
    ShowMyMsg(LogFailureBox);
}

// Draws one line of the page; false when the list failed at a page's end.
bool DrawLine(std::string_view text, int x) {
    LogListState& s = State();
    s.device->TextOut(x, s.y, text);
    s.y += s.lineHeight;
    if (s.y <= s.bottom) return true;
    // Each page is a job of its own, within the list's series.
    if (EndJob() && StartJob(". forts...")) return true;
    EndSeries();
    Fail();
    return false;
}

}  // namespace

void LogListStart(std::string_view title) {
    LogListState& s = State();
    // A list started twice keeps what it printed so far.
    if (s.started) LogListEnd();
    s.broken = false;
    if (!SelectDefaultPrinter()) return Fail();
    GetPrinterPort().BeginJobSeries();
    s.inSeries = true;
    if (StartJob(title)) return;
    EndSeries();
    Fail();
}

void LogListLine(std::string_view text) {
    LogListState& s = State();
    if (!s.started) return;
    // A line wider than the page wraps, within the same margin on the right
    // as on the left; its continuations stand two characters in from its
    // start (after the blanks it begins with), so that they read as such.
    const size_t blanks = std::min(text.find_first_not_of(' '), text.size());
    const int x = s.x0 + s.device->TextExtent(std::string(blanks + 2, ' ')).Width;
    const int width = s.device->PageWidth() - s.x0 - x;
    const WrappedText wrapped = WrapText(*s.device, text.substr(blanks), width, LongWords::Split);
    // The first line keeps its blanks, as the line was given.
    bool first = true;
    for (const std::string& line : wrapped.Lines) {
        const bool drawn =
            first ? DrawLine(std::string(text.substr(0, blanks)) + line, s.x0) : DrawLine(line, x);
        if (!drawn || !s.started) return;
        first = false;
    }
}

void LogListEnd() {
    LogListState& s = State();
    if (s.broken) {
        s.broken = false;
        return;
    }
    if (!s.started) return;
    const bool ended = EndJob();
    if (!EndSeries() || !ended) {
        Fail();
        s.broken = false;
    }
}

std::string_view LogListPass(std::string_view text) {
    const LogListState& s = State();
    if (!s.started && !s.broken) LogListStart("logglista");
    return text;
}

bool LogListStarted() {
    return State().started;
}

int LogListFailures() {
    return State().failures;
}

void ResetLogList() {
    LogListState& s = State();
    if (s.device) s.device->Abort();
    s.device.reset();
    EndSeries();
    s = LogListState{};
}

}  // namespace bv::printing
