#pragma once
// The symbols a box of a control can be given: the pictures of the newer
// description register, read once, offered for one column of the row (the
// entries whose box number is the column's first, then the rest, each part in
// key order) and narrowed down by what the user types.
#include <string>
#include <string_view>
#include <vector>

#include "registers/layer.h"
#include "registers/records.h"

namespace bv::registers {

class SymbolChoice {
public:
    // Reads every description of the newer generation (none while the older
    // one is open); the working record is left as it was. The damage the walk
    // met, empty when none.
    std::string Read();
    const std::vector<Rutb24Rec>& Entries() const { return entries_; }
    // The entries for box column (1..8, A..H) that match typed, as indexes
    // into Entries(): box number column first.
    std::vector<int> Offered(int column, std::string_view typed) const;
    // The entry whose search word is word upper-cased; null when none.
    const Rutb24Rec* Find(std::string_view word) const;

private:
    std::vector<Rutb24Rec> entries_;
};

// Whether typed (blanks around it left out) is part of the search word or the
// text, letters in either case; an empty typed matches every entry.
bool SymbolMatches(const Rutb24Rec& r, std::string_view typed);

}  // namespace bv::registers
