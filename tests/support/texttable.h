#pragma once
// What is wrong with a layer's table of texts: an entry without its English
// or its Swedish, or standing away from its key's place.
#include <span>
#include <string>
#include <vector>

#include "foundation/layer.h"
#include "foundation/textpair.h"

namespace bv::foundation {

template <class Key>
std::vector<std::string> TextTableFaults(std::span<const KeyedText<Key>> table) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < table.size(); ++i) {
        const TextPair& t = table[i].Text;
        const std::string at =
            "entry " + std::to_string(i) + " \"" + std::string(t.Sv ? t.Sv : "") + "\"";
        if (size_t(table[i].K) != i) faults.push_back(at + " stands away from its key");
        if (!t.Sv || !*t.Sv) faults.push_back(at + " has no Swedish");
        if (!t.En || !*t.En) faults.push_back(at + " has no English");
    }
    return faults;
}

// The faults as one line a fault, for a test's message.
inline std::string Joined(const std::vector<std::string>& faults) {
    std::string s;
    for (const std::string& f : faults) s += f + "\n";
    return s;
}

}  // namespace bv::foundation
