#pragma once
// Pictures drawn by the print job.
#include <string_view>

#include "printing/engine/picture.h"
#include "printing/settings/layer.h"

namespace bv::printing {

// Draws the bitmap with its top-left corner at the cursor, its width times
// hscale and its height times vscale (rounded); the cursor then stands one
// pixel right of the picture.
void PrStretchBitmap(const Picture& bitmap, double vscale, double hscale);
// Draws the picture stretched into the pixels x1..x2-1, y1..y2-1.
void PrDrawPicture(int x1, int y1, int x2, int y2, const Picture& picture);
// Loads the picture file (1252 name) and draws it stretched into the
// rectangle; false when the file cannot be read (nothing is drawn, the name
// is noted among the unreadable pictures).
bool PrDrawPictureFile(int x1, int y1, int x2, int y2, std::string_view name);

}  // namespace bv::printing
