#pragma once
// The progress shown in the print job's dialog.
#include <string_view>

#include "printing/settings/layer.h"

namespace bv::printing {

// Item i of n: sbAntal shows i and [n], ProgressBar1 the percentage (i when
// n is 0 or less); then the user interface's turn, which may hear Cancel.
void PrShowCounts(int i, int n);
// Replaces status line k (1, 2, 3 or 5; other numbers are ignored).
void PrShowStatus(int k, std::string_view text);

}  // namespace bv::printing
