#pragma once
// A course of an XML import as it will be stored, decided before the first
// change, and its storing: an existing course keeps its record and what the
// file does not give (its further sizes); its codes, length and climb are
// replaced.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/importcontext.h"
#include "import/layer.h"

namespace bv::import {

// The longest control code the code field holds.
inline constexpr size_t CodeCapacity = 3;

struct PlannedCourse {
    std::string Name;  // UTF-8, as the file names it
    int Line = 0;      // of the file
    std::string Bana;  // 1252, upper case, cut to the field, apart from the file's other courses
    int32_t Length = 0;
    int16_t Rise = 0;
    std::vector<std::string> Codes;  // at most the course limit
};

// The designation of a course named utf8Name, upper-cased and cut as the text
// import does.
std::string CourseDesignation(std::string_view utf8Name);
// A climb of metres for the climb field, held at its end.
int16_t CourseRise(int32_t metres);
// Appends code unless the course holds the most a course may; then reports
// the limit (1252) into reports once and returns false.
bool AddPlannedCode(PlannedCourse& course, const std::string& code, ImportReports& reports);

// Adds or changes the course's record, shows and counts it, and prints it
// in the log; false after a fault of the register (reported).
bool StorePlannedCourse(ImportContext& ctx, const PlannedCourse& p);

}  // namespace bv::import
