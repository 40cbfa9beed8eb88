/*
 * Finds the frame a search word belongs to and builds the question asked before its description is
 * deleted, which depends on whether the register holds the frame's other word.
 */
#include "registers/framewords.h"

#include "foundation/wording.h"
#include "registers/registertexts.h"

namespace bv::registers {

const FrameWords* FrameWordsOf(std::string_view word) {
    for (const FrameWords& f : SheetFrameWords)
        if (word == f.First || word == f.Second) return &f;
    return nullptr;
}

std::string FrameDeleteQuestion(std::string_view word, bool (*found)(std::string_view)) {
    const FrameWords* f = FrameWordsOf(word);
    if (!f) return {};
    const bool isFirst = word == f->First;
    const std::string other = isFirst ? f->Second : f->First;
    using T = RegisterText;
    Wording text = Tx(T::FrameDraws) + TextPair{f->Use, f->UseEn} + Tx(T::FrameWith) +
                   std::string(word) + "\". ";
    // With "_VU" held, deleting "XVU" takes the first branch; with "XVU" held, deleting "_VU"
    // takes the second. When the other word is missing, the last one applies.
    if (!isFirst && found(f->First))
        text += Tx(T::FrameOtherFirst) + other + Tx(T::FrameOtherFirstEnd);
    else if (isFirst && found(other))
        text += Tx(T::FrameOtherInstead) + other + Tx(T::FrameOtherInsteadEnd);
    else
        text += Tx(T::FrameNotDrawn);
    return (text + Tx(T::FrameDeleteAnyway)).ForWindow();
}

}  // namespace bv::registers
