/*
 * Stores the kind of course sheet and its language in one flag byte of a report setting and reads
 * them back. The low two bits hold the kind, the next one English. Without the mark the byte is
 * ignored and the defaults apply.
 */
#include "printing/sheets/sheettext.h"

#include "printing/settings/currentsettings.h"

namespace bv::printing {

namespace {

constexpr uint8_t KindBits = 3;
constexpr uint8_t EnglishBit = 4;

}  // namespace

SheetText SheetTextOf(const ReportSetting& setting) {
    if (setting.TextMark != TextMarkValue) return {};
    const uint8_t f = setting.TextFlags;
    // Flags 6 split into kind 2 and English; 7 gives kind 3, which falls back but keeps English.
    const uint8_t kind = f & KindBits;
    // A kind this program does not know prints the symbols.
    SheetText t;
    if (kind <= uint8_t(SheetKind::SymbolsAndText)) t.Kind = SheetKind(kind);
    t.Language = (f & EnglishBit) ? PhraseLanguage::English : PhraseLanguage::Swedish;
    return t;
}

void SetSheetText(ReportSetting& setting, const SheetText& text) {
    const bool plain = text.Kind == SheetKind::Symbols && text.Language == PhraseLanguage::Swedish;
    if (plain && setting.TextMark != TextMarkValue) return;
    setting.TextMark = TextMarkValue;
    setting.TextFlags =
        uint8_t(uint8_t(text.Kind) | (text.Language == PhraseLanguage::English ? EnglishBit : 0));
}

SheetText CurrentSheetText() {
    return SheetTextOf(PrintSettings().Report);
}

}  // namespace bv::printing
