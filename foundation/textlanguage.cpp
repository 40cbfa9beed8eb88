#include "foundation/textlanguage.h"

#include "foundation/core.h"

TextLanguages& Languages() {
    return CurrentCore().Part<TextLanguages>(CoreSlot::TextLanguages);
}

void ResetLanguages() {
    Languages() = TextLanguages{};
}
