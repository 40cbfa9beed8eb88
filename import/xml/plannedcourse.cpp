/*
 * Brings the values of a file's course within the limits of the register's fields, and later
 * stores the finished plan. CourseDesignation, CourseRise and AddPlannedCode do the first part;
 * StorePlannedCourse relies on them and writes the values through the shared record
 * CourseData().Track without checking them again.
 */
#include "import/xml/plannedcourse.h"

#include <algorithm>

#include "foundation/codepage.h"
#include "foundation/numtext.h"
#include "foundation/textcase.h"
#include "import/importtexts.h"
#include "import/registerlookup.h"
#include "registers/coursedata.h"

namespace bv::import {

// Orienteering 1 and Orienteering 2 both come to ORIENTEERING, its first 12 characters;
// KeepDesignationsApart separates such courses.
std::string CourseDesignation(std::string_view utf8Name) {
    return ShortStr<12>(UpperText(Utf8ToCp1252(utf8Name))).Str();
}

int16_t CourseRise(int32_t metres) {
    // Clamped before the cast, which would turn 40000 into -25536; it gives 32767 instead, and a
    // negative climb gives 0.
    return int16_t(std::clamp<int32_t>(metres, 0, INT16_MAX));
}

bool AddPlannedCode(PlannedCourse& course, const std::string& code, ImportReports& reports) {
    if (int(course.Codes.size()) < MaxCourseControls) {
        course.Codes.push_back(code);
        return true;
    }
    // Every refused call adds a report, so a single one for the course depends on the caller
    // stopping at the first false.
    reports.push_back({ReportKind::CourseFull, Tx(ImportText::CourseFull) + course.Bana + "\""});
    return false;
}

bool StorePlannedCourse(ImportContext& ctx, const PlannedCourse& p) {
    TrackRec& t = CourseData().Track;
    const Found f = Lookup(Register::Track, StoredKey(p.Bana, t.Bana.Capacity));
    if (f.Fault) {
        ctx.EngineFault();
        return false;
    }
    if (!f.Exst) {
        ClearRec(t);
        t.Bana = p.Bana;
    }
    t.BanSize[0] = p.Length;
    t.Rise = p.Rise;
    t.Antal = int16_t(p.Codes.size());
    // Runs on past the last code to empty the other places: a course going from 12 codes to 8
    // would otherwise keep four old ones in its record.
    for (int i = 0; i < MaxCourseControls; ++i)
        t.KodNr[i] = i < t.Antal ? p.Codes[size_t(i)] : std::string();
    int32_t rc = 0;
    if (!StoreFound(Register::Track, f, rc)) {
        ctx.EngineFault();
        return false;
    }
    ctx.ShowRecord(Tx(ImportText::RecordCourse) + p.Bana + " Record:" + NumText(rc, 4));
    ctx.Print(Tx(f.Exst ? ImportText::ChangedCourse : ImportText::AddedCourse) + p.Bana + "\" " +
              std::to_string(p.Codes.size()) + Tx(ImportText::ControlsCount) +
              std::to_string(p.Length) + " m");
    ctx.CountRecord(!f.Exst);
    return true;
}

}  // namespace bv::import
