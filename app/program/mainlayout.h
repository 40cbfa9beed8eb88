#pragma once
// The places of the main window's controls at a scale. Positions come from
// the window's design; the sizes of the controls themselves (which depend on
// their font) are the toolkit's and are passed in, already scaled.
#include <string_view>
#include <vector>

#include "app/layer.h"
#include "app/program/windowscale.h"

namespace bv::app {

// Scaled sizes of the controls whose size the layout does not fix.
struct MainControlSizes {
    int StatusBarHeight = 19;
    int ButtonWidth = 75, ButtonHeight = 25;
    int EditWidth = 33, EditHeight = 21;
    int UpDownWidth = 17;
    int Label5Width = 100, LabelHeight = 13;
};

struct MainControlPlace {
    std::string_view Name;  // the control's name
    Box Place;              // in the client at the scaled design size
    int Anchor;             // Anchors bits
};

// The client size of the main window at scale.
int MainClientWidth(int scale);
int MainClientHeight(int scale);
// The width of the first panel of the setting status bars at scale.
int SettingPanelWidth(int scale);

// Every placed control in a client of MainClientWidth x MainClientHeight.
// The button row stands 1.5 message-bar heights plus one button height above
// the bottom edge.
std::vector<MainControlPlace> MainWindowLayout(int scale, const MainControlSizes& sizes);

// Where a window whose frame is the box window stands so that it lies inside
// the screen's available area avail: moved as little as needed, and with its
// top-left corner inside when it is larger than the area (its title bar and
// menu stay reachable).
Box WindowInside(const Box& window, const Box& avail);

}  // namespace bv::app
