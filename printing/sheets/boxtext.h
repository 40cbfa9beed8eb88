#pragma once
// The text rules of a box, shared by the printed sheet and the course image.
// A box is drawn in three passes: 1 the top third, 2 the middle, 3 the bottom.
#include <functional>
#include <string>
#include <string_view>

#include "printing/settings/fontrecord.h"
#include "printing/settings/layer.h"
#include "registers/records.h"

namespace bv::printing {

inline constexpr size_t BoxTextLimit = 6;
inline constexpr size_t HeaderTextLimit = 32;

// What a box shows of text in a pass: cut to 6 characters, right-aligned in 3
// in box B in pass 2, every x or X as "x". Empty: nothing. A measure (a
// height or a dimension such as "1.5" or a part of "0.8/1.2") in boxes C to
// H is shown without blanks around it in the medium font, the size of the row's codes,
// whatever its length: see PlaceMeasure.
struct ShownBoxText {
    std::string Text;
    bool Medium = false;  // else the fixed font
    bool Measure = false;
};
ShownBoxText BoxTextShown(int pass, int k, std::string_view text);

// How many bands of the box's picture to draw for its text: none for the
// marker "nul" (nothing at all is drawn), the first band only for the marker
// "exi" of the closing line (whose text becomes empty), else every band.
int BoxPictureBands(std::string_view& text);

// Whether a box text of length n in box k takes the medium font (else the
// fixed one): up to 3 characters, and 4 in box B.
bool BoxTextIsMedium(int k, size_t n);

// Whether text, without the blanks around it, is a number, a dimension of
// numbers joined by "x" or "/", or a part of one: digits, ".", ",", "x" and
// "/" only, beginning with a digit or ".".
bool IsMeasureText(std::string_view text);

// Where a measure text stands and in what font: from x, in font made smaller
// where the text is wider than the room up to right; the bottom part of a
// split text (pass 3) ends at right. width measures a text in a font.
struct MeasurePlace {
    int X = 0;
    FontDesc Font;
};
MeasurePlace PlaceMeasure(int pass, int x, int right, const FontDesc& font, std::string_view text,
                          const std::function<int(const FontDesc&, std::string_view)>& width);

// Whether the box draws its diagonal instead of the text: a text holding "/"
// in boxes C to H in pass 2.
bool BoxDrawsSlash(int pass, int k, std::string_view text);

// The text of a pass of a box whose text t is no search word of the register:
// without "_" or "/" nothing in passes 1 and 3 and t in pass 2; else split at
// the first "_" (or else the first "/"): the part before it left-aligned in 5
// on top, the part after it right-aligned in 5 at the bottom, and in the
// middle nothing for "_" or "  /  " for "/".
std::string SplitBoxText(int pass, std::string_view t);

// The frame of a box whose text is no search word: top edge only in rows of a
// control whose code begins with M or T (either case).
bool RowTakesTopFrame(const KontrRec& slot);

// s right-aligned in width by blanks on the left; a longer s whole.
std::string RightAligned(std::string_view s, int width);

}  // namespace bv::printing
