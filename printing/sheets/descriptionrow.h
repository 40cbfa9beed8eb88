#pragma once
// One row of boxes for up to eight sheets side by side, at the print cursor:
// a slot per sheet, each a control record or a marker ("exi" the sheet's
// closing row, "nul" nothing). The row is a box high, a third of one with
// closing set; it breaks column or page first when it does not fit, and the
// cursor ends below it.
#include "printing/settings/layer.h"
#include "registers/records.h"

namespace bv::printing {

void PrintDescriptionRow(int count, bool closing, const KontrRec* slots);

}  // namespace bv::printing
