#pragma once
// The designations of one file's courses, kept apart. A designation is the
// course's name upper-cased, in 1252 and cut to the field, so two names of a
// file can come to one (they differ only after the field's end, or only in
// characters 1252 lacks, which become "?"); the second course would then
// replace the first. It is kept instead under a designation of its own, which
// the log names.
#include <string>
#include <string_view>
#include <vector>

#include "import/layer.h"
#include "import/xml/plannedcourse.h"

namespace bv::import {

// Gives each course of the file (in file order) a designation no earlier
// course of the file has: a course whose designation an earlier one has is
// kept under it with "-2", "-3", ... in its last places, the first that no
// course of the file comes to and no course of the register has. A course of
// the register under a designation the file comes to once is changed by it,
// as before. Reports (1252) each designation so given and each name with
// characters 1252 lacks; false on a fault of the register.
bool KeepDesignationsApart(std::vector<PlannedCourse>& courses, ImportReports& reports);

// Reports (1252) the characters of utf8 that 1252 lacks, by their code points,
// after who (1252); nothing when 1252 has them all.
void ReportLackedCharacters(const Wording& who, std::string_view utf8, ImportReports& reports);

}  // namespace bv::import
