#include "registers/symbolchoice.h"

#include "foundation/textcase.h"
#include "registers/coursedata.h"
#include "registers/registerwalk.h"

namespace bv::registers {

std::string SymbolChoice::Read() {
    entries_.clear();
    if (CourseData().OpenDesc != DescGeneration::Newer) return {};
    const Rutb24Rec kept = CourseData().Rutb24;
    const RegisterWalkOutcome walk = WalkRegisterChecked(
        Register::Desc, [this](int32_t) { entries_.push_back(CourseData().Rutb24); });
    CourseData().Rutb24 = kept;
    return walk.Damage;
}

std::vector<int> SymbolChoice::Offered(int column, std::string_view typed) const {
    std::vector<int> first, rest;
    for (int i = 0; i < int(entries_.size()); ++i) {
        const Rutb24Rec& r = entries_[size_t(i)];
        if (!SymbolMatches(r, typed)) continue;
        (r.Ruta == column ? first : rest).push_back(i);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

const Rutb24Rec* SymbolChoice::Find(std::string_view word) const {
    const std::string key = UpperText(word);
    if (key.empty()) return nullptr;
    for (const Rutb24Rec& r : entries_)
        if (r.Sokord.View() == key) return &r;
    return nullptr;
}

bool SymbolMatches(const Rutb24Rec& r, std::string_view typed) {
    const size_t a = typed.find_first_not_of(' ');
    if (a == std::string_view::npos) return true;
    const std::string want = UpperText(typed.substr(a, typed.find_last_not_of(' ') - a + 1));
    return UpperText(r.Sokord.View()).find(want) != std::string::npos ||
           UpperText(r.Text.View()).find(want) != std::string::npos;
}

}  // namespace bv::registers
