#pragma once
// The closing pictures of a report: up to five pictures of the current report
// setting, drawn after the last line on the last page. They are stacked in
// rows from the footer line upwards, each row filled from the right edge
// towards the left, and only into the space below the last printed line.
#include <cstdint>
#include <vector>

#include "printing/engine/picture.h"
#include "printing/settings/layer.h"

namespace bv::printing {

struct PicturePlacement {
    bool Fits = false;
    int X = 0, Y = 0, W = 0, H = 0;
};

// The state the placement works on, as the job keeps it.
struct PictureRows {
    uint16_t XLimit = 0, RowHeight = 0, Bottom = 0;
};

struct PictureArea {
    int PageW = 0, LeftMargin = 0;
    int CurrentColumn = 1, ColumnCount = 1;
    int CurY = 0;
    // The device page's width: no picture reaches beyond it.
    int PageRight = 0;
    // The pictures placed so far; a new one never covers one of them.
    std::vector<PicturePlacement> Placed;
};

// Places a picture of w x h with divisor n (it gets 1/n of the width),
// trying the column counts k = CurrentColumn .. ColumnCount in turn; rows
// changes only when the picture fits. A try fits when the picture lies below
// the last line, within the page and clear of the pictures placed before
// (with k beyond the current column the row's arithmetic can put a picture
// beyond the page's right edge or onto an earlier one: such a try fails).
PicturePlacement PlacePicture(const PictureArea& area, PictureRows& rows, int w, int h, int n);

// The closing pictures of the current report setting, drawn on the job.
void PrClosingPictures();

}  // namespace bv::printing
