#pragma once
// The message codes and texts of the control description sheet and the
// course image (texts in UTF-8 as written; shown through Cp()).
#include "printing/engine/prmessages.h"
#include "printing/settings/layer.h"

namespace bv::printing {

// Preparing the sheet: its fonts and frame templates.
inline constexpr const char* SheetTextInit = "Initierar";
// The scale leaves no room for one sheet across the column.
inline constexpr const char* SheetTextTooWide =
    "Utskriften får inte plats på bredden. För stor skala!";
// A block of course sheets too tall for a page is printed smaller.
inline constexpr const char* SheetTextTooTall =
    "Banorna får inte plats på sidans höjd. De skrivs i mindre skala!";
// No memory for the slots of a block of course sheets.
inline constexpr const char* SheetTextNoSlotMemory = "Minnet för litet för banutskrift!";
// No memory for the frame templates.
inline constexpr const char* SheetTextNoFrameMemory = "För lite minne för rutbeskrivningarna!";

// The markers a slot's control code may hold instead of a code: the closing
// row of that sheet, nothing at all, and a control missing from the register.
inline constexpr const char* SheetMarkerClosing = "exi";
inline constexpr const char* SheetMarkerNothing = "nul";
inline constexpr const char* SheetMarkerMissing = "not";

// Bytes asked of the memory check before the slots and the templates.
inline constexpr int SheetSlotBytes = 928;
inline constexpr int SheetFrameBytes = 2080;

}  // namespace bv::printing
