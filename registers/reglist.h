#pragma once
// The list of a register window: entries with a text, a record number and a
// selection flag, kept sorted by text without regard to case (Swedish upper
// case of 1252). Entries of equal text keep the order they were added in.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "registers/layer.h"

namespace bv::registers {

struct RegEntry {
    std::string Text;  // 1252
    int32_t Rec = 0;
    bool Selected = false;
};

class RegList {
public:
    // Inserts at the entry's sorted place; returns its index.
    int Add(std::string_view text, int32_t rec);
    void Remove(int ix);
    void Clear() { entries_.clear(); }

    int Count() const { return int(entries_.size()); }
    const RegEntry& At(int ix) const { return entries_[size_t(ix)]; }
    void Select(int ix, bool on) { entries_[size_t(ix)].Selected = on; }
    void SelectAll(bool on);
    int SelectedCount() const;
    // The selected indexes in list order.
    std::vector<int> Selected() const;
    // The first entry with that record number, else -1.
    int IndexOfRec(int32_t rec) const;

private:
    std::vector<RegEntry> entries_;
};

// What a click in the list shows: the entries right-aligned in 4, " [", the
// selected entries right-aligned in 4, "]".
std::string RegListCountText(const RegList& list);

}  // namespace bv::registers
