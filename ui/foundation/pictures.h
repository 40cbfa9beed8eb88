#pragma once
// The program's own pictures, drawn when they are needed: contour maps in the
// colours of an orienteering map, a control flag and a compass.
#include <QColor>
#include <QPixmap>
#include <QRect>

#include "ui/foundation/layer.h"

class QPainter;

namespace bv::ui {

// Contour lines of a terrain made from seed over r, in colour; every fifth
// line (an index contour) is drawn thicker.
void PaintContours(QPainter& p, const QRect& r, unsigned seed, const QColor& colour,
                   double lineWidth);

// A map cut-out: open land, forest, a lake, contours and a short course
// (start triangle, numbered control circles, finish double circle).
QPixmap PictureCourseMap(QSize size, unsigned seed);
// The orange and white control flag on its stand.
QPixmap PictureControlFlag(QSize size);
// A base-plate compass.
QPixmap PictureCompass(QSize size);
// A pale contour map for a window's background, on colour back.
QPixmap PictureBackdrop(QSize size, unsigned seed, const QColor& back);
// The pre-printed payment forms the giro registers print on.
enum class GiroForm { Plusgiro, Postgiro, Bankgiro };
// A miniature of a payment form: its coloured paper, the printed boxes for
// payer, payee and amount, the form's name and the reading line at its foot.
QPixmap PictureGiroForm(QSize size, GiroForm form);
// The program's mouse pointer (32 x 32, hot spot at the tip, 0,0): an arrow
// with a small control flag at its foot.
QPixmap PictureProgramCursor();

}  // namespace bv::ui
