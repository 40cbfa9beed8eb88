#pragma once
// The main window's message line: a status bar of three panels in which the
// newest message stands in the wide left panel and the two before it to its
// right. LastShownMsg remembers the status message last shown, so that a
// message is shown once however often the windows ask.
#include <array>

#include "app/layer.h"
#include "foundation/shortstr.h"

namespace bv::app {

inline constexpr int StatusHistoryPanels = 3;

struct StatusHistory {
    std::array<MyMsgStrng, StatusHistoryPanels> Panel;
    // Whether a message has been shown: until then the panels keep their
    // designed widths.
    bool Shown = false;

    // Shifts every panel one to the right (the oldest falls out) and puts txt
    // into panel 0. An empty txt changes nothing and gives false.
    bool Push(const MyMsgStrng& txt);
};

// The panel widths of a status bar w pixels wide once messages are shown:
// panel 0 takes two parts of w div (panels + 1), every other panel one part.
std::array<int, StatusHistoryPanels> StatusHistoryWidths(int w);

// The status message last shown; empty at start.
MyMsgStrng& LastShownMsg();
void ResetLastShownMsg();

// When MyMsg differs from LastShownMsg, copies it there and gives true: the
// caller then shows it. Asking again without a new message gives false.
bool TakeNewMyMsg();

}  // namespace bv::app
