#pragma once
// A control of an XML import as it will be stored, decided before the first
// change, and its storing: a new control gets the row planned for it; an
// existing one keeps its record and gets the planned row and position.
#include <cstdint>
#include <string>

#include "import/importcontext.h"
#include "import/layer.h"
#include "registers/records.h"

namespace bv::import {

struct PlannedControl {
    std::string Code;             // 1252, as the text import forms codes
    std::string Box[KontrBoxes];  // 1252, as StoredBoxText gives them
    bool CodeInBoxB = false;      // box B holds the code, not a symbol
    int32_t PosX = 0, PosY = 0;   // metres on the ground
};

// Adds or changes the control's record, shows and counts it, and prints it
// in the log; false after a fault of the register (reported).
bool StorePlannedControl(ImportContext& ctx, const PlannedControl& p);

}  // namespace bv::import
