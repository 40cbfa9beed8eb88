#pragma once
// A fixed text of the program in both its languages, and the tables of them
// that each layer keeps: one table a layer, each entry keyed by a named
// constant of the layer's own enum, Swedish and English side by side (UTF-8
// as written). A text is taken in the language of where it goes: ForPrint
// for what is printed, ForWindow for what a window or the companion shows.
#include <cstddef>
#include <string>

#include "foundation/layer.h"
#include "foundation/textlanguage.h"

namespace bv::foundation {

struct TextPair {
    const char* Sv;
    const char* En;
};

// The text in lang, as the program holds it (1252).
std::string TextIn(const TextPair& text, TextLanguage lang);
inline std::string ForPrint(const TextPair& text) {
    return TextIn(text, PrintLanguage());
}
inline std::string ForWindow(const TextPair& text) {
    return TextIn(text, WindowLanguage());
}

template <class Key>
struct KeyedText {
    Key K;
    TextPair Text;
};

// Whether entry i of table holds key i for every i, so that the table is
// indexed by its keys; each table asserts it at compile time.
template <class Key, size_t N>
constexpr bool KeysInOrder(const KeyedText<Key> (&table)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (size_t(table[i].K) != i) return false;
    return true;
}

}  // namespace bv::foundation
