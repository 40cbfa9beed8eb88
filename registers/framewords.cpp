#include "registers/framewords.h"

#include "foundation/codepage.h"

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
    std::string text =
        Cp("Blanketten ritar ") + Cp(f->Use) + Cp(" med \"") + std::string(word) + "\". ";
    if (!isFirst && found(f->First))
        text += Cp("Den tar \"") + other + Cp("\" först, så blanketten förlorar inget.");
    else if (isFirst && found(other))
        text += Cp("Utan den tar blanketten \"") + other + Cp("\" i stället.");
    else
        text += Cp("Utan den ritas den delen av blanketten inte alls.");
    return text + Cp(" Radera ändå?");
}

}  // namespace bv::registers
