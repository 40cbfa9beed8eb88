/*
 * Settles under which designations the courses of one file go into the register.
 * KeepDesignationsApart walks the courses in file order: the first with a designation keeps it,
 * and each later one gets a numbered one from FreeDesignation, written back into its Bana. Names
 * are checked for characters outside 1252 on the same walk, so the reports follow the file's
 * order.
 */
#include "import/xml/coursekeys.h"

#include <cstdio>
#include <map>
#include <set>

#include "foundation/codepage.h"
#include "import/importtexts.h"
#include "import/registerlookup.h"
#include "registers/records.h"

namespace bv::import {

namespace {

Wording AtLine(int line) {
    return Tx(ImportText::AtLine) + std::to_string(line) + ")";
}

Wording Who(const PlannedCourse& c) {
    return Tx(ImportText::CourseWho) + Utf8ToCp1252(c.Name) + "\"" + AtLine(c.Line);
}

// The first designation of base with a number of its own that neither the
// file nor the register holds; false on a fault of the register.
bool FreeDesignation(const std::string& base, const std::set<std::string>& file,
                     std::string& free) {
    const size_t field = size_t(decltype(TrackRec::Bana)::Capacity);
    for (int n = 2;; ++n) {
        const std::string suffix = "-" + std::to_string(n);
        // The suffix takes the last places of the field. With a field of 12, ORIENTEERING becomes
        // ORIENTEERI-2 and, at 10, ORIENTEER-10; a short H21 simply becomes H21-2.
        free = base.substr(0, field - suffix.size()) + suffix;
        if (file.count(free)) continue;
        const Found f = Lookup(Register::Track, free);
        if (f.Fault) return false;
        if (!f.Exst) return true;
    }
}

}  // namespace

void ReportLackedCharacters(const Wording& who, std::string_view utf8, ImportReports& reports) {
    const std::u32string lacked = CodePointsCp1252Lacks(utf8);
    if (lacked.empty()) return;
    std::string named;
    for (char32_t c : lacked) {
        char buf[16];
        std::snprintf(buf, sizeof buf, " U+%04X", unsigned(c));
        named += buf;
    }
    reports.push_back(
        {ReportKind::LackedCharacters,
         who + Tx(ImportText::LackedCharacters) + named + Tx(ImportText::LackedCharactersEnd)});
}

bool KeepDesignationsApart(std::vector<PlannedCourse>& courses, ImportReports& reports) {
    std::set<std::string> file;
    // All designations are gathered before one is changed: with H21, H21 and H21-2 in the file,
    // the second course becomes H21-3 at the earliest, as the third already comes to H21-2.
    for (const PlannedCourse& c : courses) file.insert(c.Bana);
    std::map<std::string, size_t> holder;  // designation -> the course that has it
    for (size_t i = 0; i < courses.size(); ++i) {
        PlannedCourse& c = courses[i];
        ReportLackedCharacters(Who(c), c.Name, reports);
        const auto first = holder.find(c.Bana);
        if (first == holder.end()) {
            holder[c.Bana] = i;
            continue;
        }
        std::string apart;
        if (!FreeDesignation(c.Bana, file, apart)) return false;
        // Built while c.Bana is still the shared designation, which the report names beside the
        // new one.
        reports.push_back({ReportKind::DesignationApart,
                           Who(c) + Tx(ImportText::SameDesignation) + c.Bana +
                               Tx(ImportText::SameDesignationAs) + Who(courses[first->second]) +
                               Tx(ImportText::KeptAs) + apart + "\""});
        c.Bana = apart;
        // Keeps a third course of the same designation from being given this one too.
        file.insert(apart);
        holder[apart] = i;
    }
    return true;
}

}  // namespace bv::import
