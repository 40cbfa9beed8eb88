/*
 * Computes the boxes and anchors of the main window's controls, and moves a window into the
 * screen's available area. Design positions go through Scaled, while control sizes arrive scaled
 * already and must not be scaled again.
 */
#include "app/program/mainlayout.h"

#include <algorithm>
#include <cmath>

namespace bv::app {

int MainClientWidth(int scale) {
    return Scaled(MainDesignWidth, scale);
}
int MainClientHeight(int scale) {
    return Scaled(MainDesignHeight, scale);
}
int SettingPanelWidth(int scale) {
    return Scaled(200, scale);
}

std::vector<MainControlPlace> MainWindowLayout(int scale, const MainControlSizes& s) {
    auto S = [scale](int v) { return Scaled(v, scale); };
    const int w = MainClientWidth(scale), h = MainClientHeight(scale);
    std::vector<MainControlPlace> out;
    auto add = [&out](std::string_view name, Box b, int a) { out.push_back({name, b, a}); };

    add("Label5", {S(20), S(32), s.Label5Width, s.LabelHeight}, AnchorTop | AnchorRight);

    const int stretch = AnchorLeft | AnchorTop | AnchorRight;
    add("datadirstatusbar", {0, S(64), w, s.StatusBarHeight}, stretch);
    add("PrEnvStatusbar", {0, S(96), w, s.StatusBarHeight}, stretch);
    add("etikettenvstatusbar", {0, S(128), w, s.StatusBarHeight}, stretch);
    add("datastatusbar", {0, S(160), w, s.StatusBarHeight}, stretch);

    // With the default sizes this is 1.5 * 19 + 25 = 53.5, rounded to 54 above the bottom edge.
    // The extra half bar is the gap between the buttons and the message bar.
    const int row = h - static_cast<int>(std::lround(1.5 * s.StatusBarHeight + s.ButtonHeight));
    const int low = AnchorLeft | AnchorBottom;
    int left = S(16);
    for (std::string_view name : {"buttonDataLib", "buttonKonfig", "editbutton", "infobutton"}) {
        add(name, {left, row, s.ButtonWidth, s.ButtonHeight}, low);
        // left runs on from button to button, so after the loop it is where the scale field
        // begins.
        left += s.ButtonWidth + S(16);
    }
    add("EditFormScale", {left, row, s.EditWidth, s.EditHeight}, low);
    add("UpDown1", {left + s.EditWidth, row, s.UpDownWidth, s.EditHeight}, low);
    add("quitbutton", {S(450), row, s.ButtonWidth, s.ButtonHeight}, AnchorRight | AnchorBottom);

    add("emainstatusbar1", {0, h - s.StatusBarHeight, w, s.StatusBarHeight},
        AnchorLeft | AnchorRight | AnchorBottom);
    return out;
}

namespace {

int Inside(int start, int length, int areaStart, int areaLength) {
    // The lower bound is applied last and so wins for an oversized window. In an area from 0 to
    // 800, start 700 with length 200 becomes 600, while start 50 with length 1000 gives -200 and
    // then 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

Box WindowInside(const Box& window, const Box& avail) {
    Box b = window;
    b.Left = Inside(window.Left, window.Width, avail.Left, avail.Width);
    b.Top = Inside(window.Top, window.Height, avail.Top, avail.Height);
    return b;
}

}  // namespace bv::app
