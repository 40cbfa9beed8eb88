/*
 * Takes the wanted side of a pair; each value but English gives Swedish.
 */
#include "foundation/textpair.h"

#include "foundation/codepage.h"

namespace bv::foundation {

std::string TextIn(const TextPair& text, TextLanguage lang) {
    return Cp(lang == TextLanguage::English ? text.En : text.Sv);
}

}  // namespace bv::foundation
