/*
 * Nested clocks kept in the current core: starting pushes a time, stopping reads the top and pops
 * it, and both readings go through one elapsed-time calculation.
 */
#include "foundation/stopwatch.h"

#include "foundation/core.h"
#include "foundation/duration.h"
#include "foundation/timestamp.h"

namespace bv::foundation {

namespace {
constexpr int kMaxClocks = 25;
constexpr int32_t kSecondsPerDay = 86400;

struct Stopwatch {
    // 0 means empty; otherwise the index of the newest start, so Start[0] stays unused.
    int Top = 0;
    int32_t Start[kMaxClocks + 1] = {};  // index 1..25
};

Stopwatch& Clocks() {
    return CurrentCore().Part<Stopwatch>(CoreSlot::Stopwatch);
}

std::string Elapsed(int kind, int index) {
    // An empty stack has nothing running: nothing has elapsed.
    if (index < 1) return DurationText(kind, 0);
    // Started at 86390 and read at 5, the difference is -86385; one day added gives 15 seconds.
    int32_t elapsed = SecondsNow() - Clocks().Start[index];
    while (elapsed < 0) elapsed += kSecondsPerDay;
    return DurationText(kind, elapsed);
}
}  // namespace

int StartClock() {
    Stopwatch& c = Clocks();
    if (c.Top < kMaxClocks) ++c.Top;
    c.Start[c.Top] = SecondsNow();
    return c.Top;
}

std::string StopClock(int kind) {
    Stopwatch& c = Clocks();
    // Read before the pop, while Top still points at this clock.
    std::string text = Elapsed(kind, c.Top);
    if (c.Top > 0) --c.Top;
    return text;
}

std::string ClockText(int kind, int index) {
    if (index < 1 || index > kMaxClocks) index = Clocks().Top;
    return Elapsed(kind, index);
}

int StopwatchDepth() {
    return Clocks().Top;
}
void ResetStopwatch() {
    Clocks() = Stopwatch{};
}

}  // namespace bv::foundation
