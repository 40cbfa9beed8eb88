#pragma once
// The search words the description sheet looks up for its own frames: for
// each frame the word tried first and the one tried when it is missing, and
// what the sheet draws with it. They are ordinary records of the description
// register, so that the register window has to tell them apart.
#include <string>
#include <string_view>

#include "registers/layer.h"

namespace bv::registers {

enum class SheetFrame { VU, U, V, Blank };

struct FrameWords {
    SheetFrame Frame;
    const char* First;
    const char* Second;
    const char* Use;    // UTF-8: what the sheet draws with it
    const char* UseEn;  // the same in English
};

// The three frames that come from the register, in the order loaded.
inline constexpr FrameWords SheetFrameWords[] = {
    {SheetFrame::VU, "_VU", "XVU",
     "ramen kring rutor vars text inte är ett sökord och kring rubrikradens första rutor",
     "the frame around boxes whose text is no search word and around the heading row's first "
     "boxes"},
    {SheetFrame::U, "_U", "XU",
     "ramen kring rubrikradens övriga rutor, kring rader vars kod börjar med M eller T och "
     "slutraden",
     "the frame around the heading row's other boxes, around rows whose code begins with M or T "
     "and the last row"},
    {SheetFrame::V, "_V", "XV", "slutlinjen efter ruta H på varje rad",
     "the closing line after box H on each row"},
};

// The frame whose first or second word word is; null when none.
const FrameWords* FrameWordsOf(std::string_view word);

// The question asked before the description of word is deleted (1252, in the
// windows' language): what
// the sheet will lose, and whether the other word of its frame takes over;
// found(w) tells whether the register holds w. Empty when the sheet does not
// look word up.
std::string FrameDeleteQuestion(std::string_view word, bool (*found)(std::string_view));

}  // namespace bv::registers
