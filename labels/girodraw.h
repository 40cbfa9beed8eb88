#pragma once
// The print layouts of the three pre-printed forms: where each field of the
// working giro record goes in the label rectangle of one form.
//
// Positions are tenths of a millimetre from the rectangle's top-left corner,
// x to the right and y down. A field is fitted into its box, or written as a
// digit row: its characters from the last to the first, each fitted into a
// one-character box that moves left by the row's step after each character,
// its edges rounded (halves to even). The plusgiro and postgiro amounts are
// the whole kronor with ".00" added when they hold no ".".
#include <string>
#include <string_view>

#include "labels/girorec.h"
#include "labels/labelprint.h"
#include "labels/layer.h"

namespace bv::labels {

// A box of a layout, relative to the form's top-left corner.
struct GiroBox {
    double X, Y, W, H;
};

// A digit row: the first (rightmost) box, the step, the extra move after
// the characters counted by Extra (0 for none), and what a "." does.
struct DigitRow {
    GiroBox First;
    double Step;
    double Extra = 0;
    int ExtraAfter[2] = {0, 0};
    // The "." is not drawn and moves the box DotMove left; the extra moves
    // then count the drawn digits only. 0: the "." is drawn as a digit.
    double DotMove = 0;
};

// The form of the amount field: AttBetala with ".00" when it holds no ".".
std::string GiroAmountText(std::string_view attBetala);
// The label rectangle of the box at the form's (x, y), edges rounded.
LabelRect GiroBoxRect(const LabelRect& form, const GiroBox& box);
// Writes text as a digit row into the form.
void DrawDigitRow(std::string_view text, const DigitRow& row, const LabelRect& form);
// Draws record r in the layout of kind into the form rectangle; kinds
// without a layout draw nothing.
void GiroDraw(Tgirotyp kind, const TGiroRec& r, const LabelRect& form);
// The draw operation of LabelPrintNext for kind: the working giro record.
LabelDrawOp GiroDrawOp(Tgirotyp kind);

}  // namespace bv::labels
