#include "registers/reglist.h"

#include <algorithm>

#include "foundation/numtext.h"
#include "foundation/textcase.h"

namespace bv::registers {

int RegList::Add(std::string_view text, int32_t rec) {
    const std::string key = UpperText(text);
    auto at = std::upper_bound(
        entries_.begin(), entries_.end(), key,
        [](const std::string& k, const RegEntry& e) { return k < UpperText(e.Text); });
    // upper_bound gives the place after equal texts: adding "b" to "A", "B", "C" yields index 2.
    // The iterator is taken anew from insert, since the vector may have moved its storage.
    at = entries_.insert(at, RegEntry{std::string(text), rec, false});
    return int(at - entries_.begin());
}

void RegList::Remove(int ix) {
    entries_.erase(entries_.begin() + ix);
}

void RegList::SelectAll(bool on) {
    for (RegEntry& e : entries_) e.Selected = on;
}

int RegList::SelectedCount() const {
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [](const RegEntry& e) { return e.Selected; }));
}

std::vector<int> RegList::Selected() const {
    std::vector<int> out;
    for (int i = 0; i < Count(); ++i)
        if (entries_[size_t(i)].Selected) out.push_back(i);
    return out;
}

int RegList::IndexOfRec(int32_t rec) const {
    for (int i = 0; i < Count(); ++i)
        if (entries_[size_t(i)].Rec == rec) return i;
    return -1;
}

std::string RegListCountText(const RegList& list) {
    return NumText(list.Count(), 4) + " [" + NumText(list.SelectedCount(), 4) + "]";
}

}  // namespace bv::registers
