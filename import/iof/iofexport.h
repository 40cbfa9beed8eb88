#pragma once
// The control and course registers as an IOF XML 3.0 CourseData document, the
// standard map and timing programs exchange: UTF-8, every control with its
// type (codes beginning with S starts, with M finishes, with T crossing
// points, the rest controls), every course with its length, climb and
// controls in order, crossing points in their places. Written with libxml2's
// writer.
#include <string>

#include "import/layer.h"

namespace bv::import {

// The document's bytes; false with the reason (1252) in problem when the
// registers could not be read to their end. The course registers must be open.
bool IofCourseDataText(std::string& text, std::string& problem);

}  // namespace bv::import
