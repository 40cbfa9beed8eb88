/*
 * Shifts messages through the status panels, divides the bar's width among them, and compares
 * MyMsg with a copy kept in the current core to tell whether it is new.
 */
#include "app/program/statushistory.h"

#include "foundation/core.h"
#include "foundation/mymsg.h"

namespace bv::app {

bool StatusHistory::Push(const MyMsgStrng& txt) {
    if (txt.Empty()) return false;
    // Runs from the right, so each panel is copied on before it is overwritten.
    for (int i = StatusHistoryPanels - 1; i >= 1; --i) Panel[i] = Panel[i - 1];
    Panel[0] = txt;
    Shown = true;
    return true;
}

std::array<int, StatusHistoryPanels> StatusHistoryWidths(int w) {
    // A width of 403 gives part 100 and panels 200, 100, 100; the remaining 3 pixels are not
    // handed out.
    int part = w / (StatusHistoryPanels + 1);
    std::array<int, StatusHistoryPanels> widths;
    widths.fill(part);
    widths[0] = 2 * part;
    return widths;
}

namespace {
MyMsgStrng& LastShown() {
    return CurrentCore().Part<MyMsgStrng>(CoreSlot::LastShownMsg);
}
}  // namespace

MyMsgStrng& LastShownMsg() {
    return LastShown();
}

void ResetLastShownMsg() {
    LastShown().Clear();
}

bool TakeNewMyMsg() {
    if (MyMsg() == LastShown()) return false;
    LastShown() = MyMsg();
    return true;
}

}  // namespace bv::app
