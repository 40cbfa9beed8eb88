#pragma once
// The contents of an IOF XML 3.0 CourseData document, read with libxml2 into
// plain values: one race's controls and courses, as the file holds them, and
// what of them the registers have no place for. Nothing here knows the
// registers; the import decides what becomes of each value.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/layer.h"
#include "import/xml/xmlproblem.h"

namespace bv::import {

struct IofControl {
    std::string Id;    // UTF-8, as written, blanks around it removed
    std::string Type;  // "Control" when the file gives none
    int Line = 0;
};

struct IofCourseControl {
    std::string Id;           // the first Control it names
    std::string Type;         // "Control" when the file gives none
    std::string Instruction;  // specialInstruction, empty when none
    int Line = 0;
};

struct IofCourse {
    std::string Name;  // UTF-8
    int Line = 0;
    bool HasLength = false;
    int32_t Length = 0;  // metres, rounded
    bool HasClimb = false;
    int32_t Climb = 0;
    std::vector<IofCourseControl> Controls;
};

// What the file holds that no record field takes.
struct IofLeftOut {
    int32_t Positions = 0;         // positions and map positions of controls
    int32_t ClassAssignments = 0;  // ClassCourseAssignment and TeamCourseAssignment
    int32_t LegLengths = 0;
    int32_t Alternatives = 0;  // further Controls of one CourseControl
    int32_t Other = 0;         // scores, map texts, course variations, ...
};

struct IofCourseData {
    int Races = 0;  // RaceCourseData elements in the file
    // The Event's Name and the Date of its StartTime, UTF-8 as written; empty
    // when the file gives none.
    std::string EventName, EventDate;
    std::vector<IofControl> Controls;
    std::vector<IofCourse> Courses;
    IofLeftOut LeftOut;
};

using IofReadProblem = XmlProblem;

// Reads race (from 1) of the document in bytes. False with the problem when
// the bytes are no well-formed XML, not an IOF 3.0 CourseData document, or
// lack the race; no network access and no entity expansion are made.
bool ReadIofCourseData(std::string_view bytes, int race, IofCourseData& data,
                       IofReadProblem& problem);

}  // namespace bv::import
