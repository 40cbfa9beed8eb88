#pragma once
// The pictures of descriptions on the screen: the 48 x 72 dots black on
// white, scaled to what a list, a grid or a preview needs.
#include <QImage>
#include <QPixmap>
#include <QSize>

#include "registers/records.h"
#include "ui/foundation/layer.h"

namespace bv::ui {

// One pixel per dot.
QImage DotImage(const Rutb24Rec& r);
// The picture as a square box of side pixels, as the sheet shows it (its
// dots are wider than high), inside a light edge.
QPixmap BoxPixmap(const Rutb24Rec& r, int side);
// The side of a box on a screen of dpi dots per inch as it is printed at the
// setting's sheet scale on a 600 dpi page.
int SheetBoxSide(double dpi);

}  // namespace bv::ui
