#pragma once
// The end of a page of the print job: the footer (a line, then the
// continuation text with "forts... " when more pages follow, then the
// setting's footer text with the date and time) and, when more follow, the
// next page with its continuation header
//   forts.. "<text>" sida:   2
#include <string>
#include <string_view>

#include "printing/settings/layer.h"

namespace bv::printing {

// Page breaks pass noFooter = false; printerexit passes its own flag and
// more = false, which also ends the document.
void PrFinishPage(bool noFooter, bool more, std::string_view text);

// The two footer lines and the header line, as printed.
std::string PrFooterLine1(std::string_view text, bool more);
std::string PrFooterLine2();
std::string PrContinuationHeader(std::string_view text, int page);

}  // namespace bv::printing
