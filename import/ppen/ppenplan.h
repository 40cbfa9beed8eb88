#pragma once
// What an event file becomes in the registers, decided from the file alone:
// its controls as control rows and its courses as code lists, and what cannot
// be taken. The import (import/ppen/ppenimport.h) stores the plan; the generator
// of the sample event (tools/symbolgen) writes it as an import text.
//
// Codes: starts become S1, S2, ..., finishes M1, M2, ..., and the rows of
// instructions (crossing points, map issues and exchanges) T1, T2, ..., each
// numbered in the order of the file's controls; a normal control's code is
// formed as the text import forms codes. A code that does not fit the code field, or a
// control of another kind, is reported and not imported, nor is any course
// that names it. A course keeps at most 35 codes; its length is the straight
// legs between its controls and through the bends of its legs, to 10 m (none
// for a score course, whose order is free).
#include <cstdint>
#include <string>
#include <vector>

#include "import/layer.h"
#include "import/ppen/ppenevent.h"
#include "import/xml/plannedcontrol.h"
#include "import/xml/plannedcourse.h"
#include "registers/records.h"

namespace bv::import {

struct PpenPlannedControl : PlannedControl {
    std::string Kind;
};

struct PpenPlan {
    std::vector<PpenPlannedControl> Controls;  // in the order of the file
    std::vector<PlannedCourse> Courses;        // in the order the file gives them
    ImportReports Reports;
    int32_t UnboxedDescriptions = 0;  // descriptions no box takes
};

PpenPlan PlanPpenEvent(const PpenEvent& event);

// The rounding of a course's length, in metres.
inline constexpr int CourseLengthStep = 10;

}  // namespace bv::import
