#include "foundation/textpair.h"

#include "foundation/codepage.h"

std::string TextIn(const TextPair& text, TextLanguage lang) {
    return Cp(lang == TextLanguage::English ? text.En : text.Sv);
}
