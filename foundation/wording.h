#pragma once
// A text made of fixed words and data: the words in both languages (from a
// layer's table), the data (names, codes, numbers, 1252) the same in both.
// A text that goes to a window and to the printed log at once is composed
// once as a wording and taken in each place's language.
#include <string>
#include <vector>

#include "foundation/layer.h"
#include "foundation/textpair.h"

namespace bv::foundation {

class Wording {
public:
    Wording() = default;
    // Implicit, so that words and data join with + as strings do.
    Wording(const TextPair& words);
    Wording(std::string data);
    Wording(const char* data);

    Wording& operator+=(const Wording& more);
    std::string In(TextLanguage lang) const;
    std::string ForPrint() const { return In(PrintLanguage()); }
    std::string ForWindow() const { return In(WindowLanguage()); }
    bool Empty() const { return pieces_.empty(); }

private:
    struct Piece {
        bool IsWords;
        TextPair Words;
        std::string Data;
    };
    std::vector<Piece> pieces_;
};

Wording operator+(Wording a, const Wording& b);

}  // namespace bv::foundation
