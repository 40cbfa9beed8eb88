#pragma once
// The font stack and the position stack of the print job, 12 entries each. A
// push onto a full stack is refused with a notice and changes nothing; a pop
// of an empty stack does nothing.
//
// Font kinds: B large, N medium, S small, ? medium; b, n and s the same fonts
// at half their point size.
#include "printing/settings/fontrecord.h"
#include "printing/settings/layer.h"

namespace bv::printing {

// False when the stack was full.
bool PrPushFont(char kind);
bool PrPushFontObject(const FontDesc& font);
void PrPopFont();
bool PrPushPos();
void PrPopPos();

// The font of a kind letter as PrPushFont makes it current.
FontDesc PrFontOfKind(char kind);

}  // namespace bv::printing
