#pragma once
// Choosing the entries of a pick list by their names instead of in its
// window, for callers without one: the chosen entries in the order named.
#include <string>
#include <vector>

#include "registers/epick.h"
#include "registers/layer.h"

namespace bv::registers {

// Keeps of pick's entries those named, in the order of names, each once, and
// confirms the pick when one is left. A name is a key the pick list finds
// (CheckPickStr: a control code in either of its forms), a line of the pick
// list or, for lines of several words (search word and text), its first
// word; letters match in either case. The names matching no entry are
// returned.
std::vector<std::string> PickByNames(TEPick& pick, const std::vector<std::string>& names);
// Keeps every entry in the register's key order and confirms the pick.
void PickAll(TEPick& pick);

}  // namespace bv::registers
