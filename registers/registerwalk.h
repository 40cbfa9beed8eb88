#pragma once
// The walk of a whole register in key order that tells damage from the end of
// the register. Each key must name a record of the data file that is in use
// and stored under that key, and must come after the key before it; an engine
// fault other than "no further key" is damage too. The walk stops at the
// first damage and says which register and what, so that a reader of the
// register (list, print, export, a pick list) never takes a damaged index for
// a short or empty register.
#include <cstdint>
#include <functional>
#include <string>

#include "registers/layer.h"
#include "registers/registerops.h"

namespace bv::registers {

struct RegisterWalkOutcome {
    int32_t Records = 0;  // records visited
    bool Damaged = false;
    std::string Damage;  // "KONTR99: ..." (1252), when Damaged
};

// Calls visit(Rc) for each record in key order while it stands in the working
// record of reg, as FixtSelect leaves it (old 850 texts repaired).
RegisterWalkOutcome WalkRegisterChecked(Register reg, const std::function<void(int32_t)>& visit);

// The name of the register reg stands for in the open data set: "KONTR99",
// "TRACK99", "RUTB24" or "RUTBESKR".
std::string RegisterLabel(Register reg);

}  // namespace bv::registers
