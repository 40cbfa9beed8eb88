#include "registers/pickbyname.h"

#include <algorithm>

#include "foundation/textcase.h"

namespace bv::registers {

namespace {

std::string FirstWord(const std::string& line) {
    // Without a space find gives npos, and substr then returns the whole line.
    return line.substr(0, line.find(' '));
}

// The entry the name stands for: the record of that key first (as the pick
// list looks a key up), then a whole line, then a first word.
int FindItem(TEPick& pick, const std::string& name) {
    const int keyed = pick.CheckPickStr(name);
    if (keyed >= 0) return keyed;
    const std::vector<PickItem>& items = pick.eitems;
    const std::string want = UpperText(name);
    for (size_t i = 0; i < items.size(); ++i)
        if (UpperText(items[i].Text) == want) return int(i);
    for (size_t i = 0; i < items.size(); ++i)
        if (UpperText(FirstWord(items[i].Text)) == want) return int(i);
    return -1;
}

}  // namespace

std::vector<std::string> PickByNames(TEPick& pick, const std::vector<std::string>& names) {
    std::vector<std::string> missing;
    std::vector<PickItem> chosen;
    std::vector<bool> taken(pick.eitems.size(), false);
    for (const std::string& name : names) {
        const int i = FindItem(pick, name);
        if (i < 0) {
            missing.push_back(name);
        } else if (!taken[size_t(i)]) {
            taken[size_t(i)] = true;
            chosen.push_back(pick.eitems[size_t(i)]);
        }
    }
    pick.eitems = std::move(chosen);
    pick.OkExecute = !pick.eitems.empty();
    return missing;
}

void PickAll(TEPick& pick) {
    pick.OkExecute = !pick.eitems.empty();
}

}  // namespace bv::registers
