#pragma once
// Drawing one box of a description sheet at the print cursor, in pass 1, 2 or
// 3. The picture is the record in the description working record (the caller
// puts it there); only pass 1 draws it. Box k = 1..8 (A..H), 9 the closing
// line; the sheet a counts from 1 within the row.
#include <string_view>

#include "printing/settings/layer.h"

namespace bv::printing {

// text "nul": nothing. "exi": the first band of the picture only, no text.
// Otherwise the picture (pass 1) and DrawBoxText.
void DrawBox(int pass, int a, int k, std::string_view text);
// The text of the box in this pass at its place, or the diagonal of a text
// holding "/" in boxes C to H in pass 2. The engine's cursor stays.
void DrawBoxText(int pass, int a, int k, std::string_view text);
// A header text (at most 32 characters) in the large font. The cursor stays.
void DrawHeaderText(int a, int k, std::string_view text);

}  // namespace bv::printing
