// The label draw operation: the picture of a picture label, or the text in the
// first font it fits, centred.
#include <string>

#include "foundation/numtext.h"
#include "labels/etikettrec.h"
#include "labels/labelfit.h"
#include "labels/labelprint.h"
#include "labels/labelsurface.h"
#include "labels/labeltexts.h"
#include "printing/engine/printengine.h"

namespace bv::labels {

void LabelDraw(std::string_view text, const LabelRect& rect) {
    LabelPrintState& s = LabelPrint();
    PrShowStatus(1, FirstLine(text));
    ++s.Drawn;
    PrShowStatus(3, ForWindow(Tx(LabelText::StatusCount)) + NumText(s.Drawn, 3));
    std::string path;
    if (IsPictureLabel(text, &path)) {
        const LabelSurface surface = CurrentLabelSurface();
        if (!PrDrawPictureFile(surface.X(rect.Left), surface.Y(rect.Top), surface.X(rect.Right),
                               surface.Y(rect.Bottom), path))
            s.UnreadablePicture = path;
        return;
    }
    DrawFitted(text, {rect, true, FitAlign::Left});
}

}  // namespace bv::labels
