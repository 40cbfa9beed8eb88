/*
 * Keeps a text as a row of pieces in the order they were added and settles the language only when
 * the text is taken, so one wording serves both languages.
 */
#include "foundation/wording.h"

namespace bv::foundation {

Wording::Wording(const TextPair& words) {
    pieces_.push_back({true, words, {}});
}

Wording::Wording(std::string data) {
    // Empty data adds no piece, so that Empty() holds for it.
    if (!data.empty()) pieces_.push_back({false, {}, std::move(data)});
}

Wording::Wording(const char* data) : Wording(std::string(data)) {}

Wording& Wording::operator+=(const Wording& more) {
    pieces_.insert(pieces_.end(), more.pieces_.begin(), more.pieces_.end());
    return *this;
}

std::string Wording::In(TextLanguage lang) const {
    std::string text;
    for (const Piece& p : pieces_) text += p.IsWords ? TextIn(p.Words, lang) : p.Data;
    return text;
}

Wording operator+(Wording a, const Wording& b) {
    a += b;
    return a;
}

}  // namespace bv::foundation
