#pragma once
// The message codes and texts of the print engine (texts in UTF-8 as written;
// shown through Cp()). Code 1 puts the text into the status message only,
// code 201 shows a notice box.
#include "printing/settings/layer.h"

namespace bv::printing {

inline constexpr int PrMsgStatus = 1;
inline constexpr int PrMsgNotice = 201;

// printerinit: the printer's document could not be begun.
inline constexpr const char* PrTextNoSurface = "Kan ej skapa vald skrivare enligt inställningar";
// A font change whose metrics the device cannot give.
inline constexpr const char* PrTextNoFontMetrics = "Kan ej finna textinformation om denna font!";
// printerexit with fonts still pushed: the depth in 3 characters, then this.
inline constexpr const char* PrTextFontStackLeft = " savefontc<>0 prexit";
// A push onto a full font or position stack: the depth in 3 characters, then this.
inline constexpr const char* PrTextFontStackFull = " savefontc>12 prpushfont";
inline constexpr const char* PrTextPosStackFull = " savepos>12 prpushpos";
// printerinit: the margins of the setting leave no printable body on the page.
inline constexpr const char* PrTextMarginsTooLarge =
    "Marginalerna i inställningen är större än sidan";

}  // namespace bv::printing
