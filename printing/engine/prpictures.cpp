#include "printing/engine/prpictures.h"

#include <cmath>

#include "printing/engine/jobstate.h"
#include "printing/engine/picturefaults.h"
#include "printing/engine/picturefile.h"

namespace bv::printing {

void PrStretchBitmap(const Picture& bitmap, double vscale, double hscale) {
    PrintJobState& j = PrJob();
    if (!bitmap.Valid()) return;
    // Rounded halves to even, the rounding of the current mode.
    int w = int(std::nearbyint(bitmap.Width * hscale));
    int h = int(std::nearbyint(bitmap.Height * vscale));
    PrDrawPicture(j.CurX, j.CurY, j.CurX + w, j.CurY + h, bitmap);
    // The cursor moves on an aborted job too, so that the caller's loop ends
    // where it would have.
    j.CurX += w + 1;
    if (j.Device) j.Device->MoveTo(j.CurX, j.CurY);
}

void PrDrawPicture(int x1, int y1, int x2, int y2, const Picture& picture) {
    if (!PrDrawing() || !picture.Valid() || x2 <= x1 || y2 <= y1) return;
    PrJob().Device->StretchPicture(x1, y1, x2, y2, picture);
}

bool PrDrawPictureFile(int x1, int y1, int x2, int y2, std::string_view name) {
    Picture p;
    if (!LoadPictureFile(name, p)) {
        NoteUnreadablePicture(name);
        return false;
    }
    PrDrawPicture(x1, y1, x2, y2, p);
    return true;
}

}  // namespace bv::printing
