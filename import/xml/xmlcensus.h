#pragma once
// The count of an XML document's parts, read as a stream before its tree is
// built. libxml2's tree takes some 200 bytes for each element, attribute and
// text, many times the bytes of the file, so a document is refused by its
// counts before it could take more memory than the file of any real event.
#include <cstdint>
#include <span>
#include <string_view>

#include "import/layer.h"
#include "import/xml/xmlproblem.h"

namespace bv::import {

// The nodes (elements, attributes, texts, comments) of one document's tree:
// some 80 MB of tree at most. The file of a large event has a few tens of
// thousands.
inline constexpr int64_t XmlNodeLimit = 400000;

// The most courses one document (one race of it) may hold. A real event has
// a few hundred; each course is a line of the printed log.
inline constexpr int64_t XmlCourseLimit = 2000;

// At most Limit elements named Child inside any one element at Parent, a
// path of local names from the root ("CourseData/RaceCourseData").
struct XmlCountLimit {
    const char* Parent;
    const char* Child;
    int64_t Limit;
    const char* What;   // UTF-8, plural: "kontroller"
    const char* Bound;  // UTF-8, after the limit: "ryms i kontrollregistret"
    // The same two in English; a limit without them reads Swedish in both.
    const char* WhatEn = nullptr;
    const char* BoundEn = nullptr;
};

// False with the problem when the document in bytes has more nodes
// than XmlNodeLimit or an element more children than a limit allows. A
// document that is no well-formed XML passes when what comes before its
// first error is within the limits: the parse that follows reports the
// error, and builds no more than that.
bool WithinXmlLimits(std::string_view bytes, std::span<const XmlCountLimit> limits,
                     XmlProblem& problem);

}  // namespace bv::import
