#include "foundation/counter.h"

#include <array>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/events.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/oem.h"

namespace bv::foundation {

namespace {

// Slots 1..MaxCounterDepth hold the open windows; slot 0 stays empty. Depth
// may exceed the slots: those opens made no window.
struct CounterStack {
    int Depth = 0;
    std::array<std::unique_ptr<CounterWindow>, MaxCounterDepth + 1> Slot;
    bool Cancelled = false;
    CounterWindowPort* Port = nullptr;
};

CounterStack& Counters() {
    return CurrentCore().Part<CounterStack>(CoreSlot::Counters);
}

void Open(void* owner, int lastline, std::string_view caption, bool canc) {
    CounterStack& s = Counters();
    ++s.Depth;
    if (s.Depth > MaxCounterDepth) return;
    s.Slot[s.Depth].reset();
    if (owner == nullptr) return;
    int lines = lastline - 2;
    if (lines > MaxCounterLines) lines = MaxCounterLines;
    if (lines < 0) lines = 0;
    std::unique_ptr<CounterWindow> w;
    if (s.Port) w = s.Port->MakeCounter(owner, canc, lines, s.Depth, allStrng(caption));
    if (!w) {
        ShowMsg(MsgToStatus, "Kan ej skapa dialog"_cp);
        return;
    }
    // A new window starts a run that has not been cancelled.
    s.Cancelled = false;
    s.Slot[s.Depth] = std::move(w);
}

}  // namespace

void SetCounterWindowPort(CounterWindowPort* port) {
    Counters().Port = port;
}

CounterWindowPort* GetCounterWindowPort() {
    return Counters().Port;
}

void OpenCounter(void* owner, int lastline, std::string_view caption) {
    Open(owner, lastline, caption, false);
}

void OpenCancelCounter(void* owner, int lastline, std::string_view caption) {
    Open(owner, lastline, caption, true);
}

int CounterBarOf(int line) {
    int bar = (line - 2) % MaxCounterLines;  // C++ keeps the dividend's sign
    return bar < 0 ? 0 : bar;
}

void SetCounterLine(int line, std::string_view text) {
    CounterStack& s = Counters();
    if (s.Cancelled) return;
    if (s.Depth >= 1 && s.Depth <= MaxCounterDepth && s.Slot[s.Depth]) {
        std::string shown = HasSwedishOemLetter(text) ? OemToAnsiText(text) : std::string(text);
        s.Slot[s.Depth]->SetBarText(CounterBarOf(line), shown);
    }
    ProcessPendingEvents();
}

void CloseCounter() {
    CounterStack& s = Counters();
    if (s.Depth >= 1 && s.Depth <= MaxCounterDepth) s.Slot[s.Depth].reset();
    // An unpaired close must not drive the depth below zero: the next open
    // would then address no slot.
    if (s.Depth > 0) --s.Depth;
}

bool CounterCancelled() {
    return Counters().Cancelled;
}

void NoteCounterCancel() {
    Counters().Cancelled = true;
}

int CounterDepth() {
    return Counters().Depth;
}

void ResetCounters() {
    CounterStack& s = Counters();
    for (int d = MaxCounterDepth; d >= 1; --d) s.Slot[d].reset();
    s.Depth = 0;
    s.Cancelled = false;
}

}  // namespace bv::foundation
