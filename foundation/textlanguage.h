#pragma once
// The two languages of the program's texts: Swedish, its own, and English.
// The windows (and the companion's messages) speak one and the printed output
// (sheets, reports, the import log) another, each as the user chose; the
// core composes each text in the language of the place it goes to. Both are
// Swedish until the program says otherwise.
#include "foundation/layer.h"

namespace bv::foundation {

enum class TextLanguage { Swedish, English };

struct TextLanguages {
    TextLanguage Shown = TextLanguage::Swedish;
    TextLanguage Printed = TextLanguage::Swedish;
};

// The languages of the current core.
TextLanguages& Languages();
// Both back to Swedish (for tests and a fresh start).
void ResetLanguages();

inline TextLanguage WindowLanguage() {
    return Languages().Shown;
}
inline TextLanguage PrintLanguage() {
    return Languages().Printed;
}

}  // namespace bv::foundation
