#pragma once
// The contents of an event file of the open-source course-setting program
// Purple Pen (.ppen, root element <course-scribe-event>), read with libxml2
// into plain values: its controls with their descriptions and map positions,
// its courses with the first of their linked course controls, the legs that
// bend, and what of the file the registers have no place for. Nothing here
// knows the registers.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "import/layer.h"
#include "import/xml/xmlproblem.h"

namespace bv::import {

inline constexpr const char* PpenRootElement = "course-scribe-event";

struct PpenPoint {
    double X = 0, Y = 0;  // map millimetres, y up
};

// One <description>: a symbol of box Box ("C".."H", or "all" for an
// instruction line across the row) named by its IOF number, or a text.
struct PpenDescription {
    std::string Box;
    std::string Ref;   // iof-2004-ref, as written
    std::string Text;  // the element's text (dimensions such as "2.5")
    int Line = 0;
};

struct PpenControl {
    int Id = 0;
    std::string Kind;  // "normal", "start", "finish", "crossing-point", ...
    std::string Code;  // UTF-8, as written
    PpenPoint At;
    std::vector<PpenDescription> Descriptions;
    int Line = 0;
};

struct PpenCourse {
    int Id = 0;
    std::string Kind;  // "normal", "score"
    int Order = 0;
    std::string Name;  // UTF-8
    int First = 0;     // its first course control; 0 for none
    int32_t Climb = 0;
    int Line = 0;
};

struct PpenCourseControl {
    int Control = 0;
    int Next = 0;  // 0 at the end of the course
    int Line = 0;
};

struct PpenLeg {
    int From = 0, To = 0;  // control ids
    std::vector<PpenPoint> Bends;
};

// What the file holds that no record field takes.
struct PpenLeftOut {
    int32_t PunchPatterns = 0;
    int32_t Points = 0;          // the scores of score-course controls
    int32_t ClassTitles = 0;     // secondary titles, which list classes
    int32_t SpecialObjects = 0;  // texts, lines, areas and sheets drawn on the map
    int32_t Other = 0;           // number places, leg gaps, ...
};

struct PpenEvent {
    std::string Title;                  // of the event, UTF-8 as written
    double Scale = 0;                   // of the map: ground millimetres per map millimetre
    std::vector<PpenControl> Controls;  // in the order of the file
    std::vector<PpenCourse> Courses;    // in the order of the file
    std::map<int, PpenCourseControl> CourseControls;
    std::vector<PpenLeg> Legs;
    PpenLeftOut LeftOut;
};

// Reads the event file in bytes. False with the problem when they are no
// well-formed XML, no event file, declare entities, lack the map scale, or
// give an id twice or one that is no number; no network access is made.
bool ReadPpenEvent(std::string_view bytes, PpenEvent& event, XmlProblem& problem);

}  // namespace bv::import
