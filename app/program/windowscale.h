#pragma once
// The window scale and the placing of controls. Windows are designed at 100
// percent; every size and position is multiplied by the scale (100..300) when
// a window is made, and anchored controls follow a later change of size.
#include "app/layer.h"

namespace bv::app {

// The designed client size of the main window.
inline constexpr int MainDesignWidth = 545;
inline constexpr int MainDesignHeight = 312;
inline constexpr int MinFormScale = 100;
inline constexpr int MaxFormScale = 300;

// The scale a screen of w x h pixels calls for: one third of the times the
// main window fits into the screen either way, at least 100 percent (a full-HD
// screen gives 100, 2560 x 1440 gives 133, 3840 x 2160 gives 200) and at most
// the largest scale.
int ScreenFormScale(int screenWidth, int screenHeight);
// The scale of a start: the stored one when it lies in 100..300, else the
// screen's.
int StartFormScale(int screenWidth, int screenHeight, int storedScale);

// The scale, at most scale and at least 100, at which a window that measures
// outerW x outerH at scale fits into availW x availH: its size taken to grow
// in proportion to the scale (the frame does not, so a caller measures again).
int FittingFormScale(int scale, int outerW, int outerH, int availW, int availH);

// v design units at scale percent, rounded to the nearest pixel.
int Scaled(int v, int scale);

enum Anchors : int { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };

struct Box {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// Where a control placed at b in a client of fromW x fromH stands in a client
// of toW x toH: an edge anchored to a side keeps its distance to it, a control
// anchored to both sides of an axis stretches, and one anchored to neither
// keeps its centre in proportion.
Box AnchorBox(const Box& b, int anchors, int fromW, int fromH, int toW, int toH);

}  // namespace bv::app
