/*
 * Keeps the language settings in the current core; a reset puts back their defaults.
 */
#include "foundation/textlanguage.h"

#include "foundation/core.h"

namespace bv::foundation {

TextLanguages& Languages() {
    return CurrentCore().Part<TextLanguages>(CoreSlot::TextLanguages);
}

void ResetLanguages() {
    Languages() = TextLanguages{};
}

}  // namespace bv::foundation
