#pragma once
// The kind of course sheet a report setting asks for: the boxes of symbols
// as they always were, the controls in words (for beginners' courses), or
// both, the words under each row of boxes; and the language of the words.
// Stored in two reserved bytes of the setting under their mark, so that a
// setting stored without them prints its symbols as before.
#include <cstdint>

#include "printing/settings/layer.h"
#include "printing/settings/reportsetting.h"
#include "printing/sheets/controlphrase.h"

namespace bv::printing {

enum class SheetKind : uint8_t { Symbols = 0, Text = 1, SymbolsAndText = 2 };

struct SheetText {
    SheetKind Kind = SheetKind::Symbols;
    PhraseLanguage Language = PhraseLanguage::Swedish;
};

inline constexpr uint8_t TextMarkValue = 'T';

SheetText SheetTextOf(const ReportSetting& setting);
// Stores the choice with its mark; a setting that never had one and is given
// the symbols in Swedish keeps its bytes as they were.
void SetSheetText(ReportSetting& setting, const SheetText& text);
// The choice of the current report setting.
SheetText CurrentSheetText();
// Whether the kind prints phrases, and whether it prints boxes.
inline bool KindHasText(SheetKind k) {
    return k != SheetKind::Symbols;
}
inline bool KindHasBoxes(SheetKind k) {
    return k != SheetKind::Text;
}

}  // namespace bv::printing
