#pragma once
// Progress counters: small topmost windows of up to eight status lines that a
// long run rewrites as it goes, nested at most four deep. Opens beyond the
// fourth are counted but make no window, so that their closes leave the
// windows below alone. A run that may be cancelled polls CounterCancelled
// between its steps.
//
// Lines are numbered from 2: line 2 is the first status bar, line 9 the
// eighth. A counter opened with lastline n shows n - 2 lines, at most 8.
#include <memory>
#include <string_view>

#include "foundation/layer.h"
#include "foundation/portscope.h"
#include "foundation/shortstr.h"

namespace bv::foundation {

inline constexpr int MaxCounterDepth = 4;
inline constexpr int MaxCounterLines = 8;

// One open counter window, made by the toolkit.
class CounterWindow {
public:
    virtual ~CounterWindow() = default;
    // Shows text (1252) in status bar bar, 0..7.
    virtual void SetBarText(int bar, std::string_view text) = 0;
    // This window's cancel button was pressed, or any counter's was.
    virtual bool AbortedCounter() const = 0;
};

// Makes counter windows. owner is the window that opened the counter; it is
// disabled while the outermost counter lives.
class CounterWindowPort {
public:
    virtual ~CounterWindowPort() = default;
    // A shown window with lines status lines (0..8), nesting depth count and
    // caption name; null when it cannot be made.
    virtual std::unique_ptr<CounterWindow> MakeCounter(void* owner, bool canc, int lines, int count,
                                                       const allStrng& name) = 0;
};

// Null removes the port; without one no counter window is made.
void SetCounterWindowPort(CounterWindowPort* port);
CounterWindowPort* GetCounterWindowPort();
using CounterWindowPortScope =
    PortScope<CounterWindowPort, SetCounterWindowPort, GetCounterWindowPort>;

void OpenCounter(void* owner, int lastline, std::string_view caption);
// The same with the "avbryt" button.
void OpenCancelCounter(void* owner, int lastline, std::string_view caption);
// Shows text on one line of the innermost counter and lets the user interface
// process its pending events. Does nothing at all once a cancel was pressed.
void SetCounterLine(int line, std::string_view text);
void CloseCounter();

// The global cancel flag: set by any counter's cancel button, cleared when
// the next counter window is made.
bool CounterCancelled();
// What a cancel button calls.
void NoteCounterCancel();

// The status bar (0..7) that a line number selects.
int CounterBarOf(int line);
// The nesting depth, counting opens beyond the fourth.
int CounterDepth();
// Closes every counter window and clears the flag (for tests).
void ResetCounters();

}  // namespace bv::foundation
