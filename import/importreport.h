#pragma once
// What an import reports, with its kind, given where the report is made. The
// printed log shows the first few reports of each kind of a file and counts
// the rest, so that a file of thousands of like faults stays a short log.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/wording.h"
#include "import/layer.h"

namespace bv::import {

enum class ReportKind {
    Refusal,            // the whole file is not imported
    RegisterFault,      // a register call or a read of the file failed
    SectionRefused,     // a section the registers cannot take
    UnknownBoxText,     // a box text that names no description
    CourseFull,         // more codes than a course holds
    UndefinedCode,      // a course's code the control register lacks
    UnfitCode,          // a code the code field cannot hold
    LackedCharacters,   // characters Windows-1252 lacks
    SameCode,           // two controls of the file come to one code
    CourseNotImported,  // a course that names what is not imported
    DesignationApart,   // a course kept under a designation of its own
    OtherKind,          // a control of a kind the register lacks
    NoCode,             // a control without a code
    UnboxedSymbol,      // a description no box of the row takes
    EventData,          // the event's name or date, cut or not taken
};
inline constexpr size_t ReportKinds = size_t(ReportKind::EventData) + 1;

// The reports of each kind that the log shows; the rest are counted.
inline constexpr int ShownReportsOfKind = 5;

struct ImportReport {
    ReportKind Kind;
    Wording Text;
};
using ImportReports = std::vector<ImportReport>;

// The log's line for count reports of kind that it did not show, without the
// blanks before it: "… och 12 till av samma slag (samma kod)".
Wording UnshownReportsText(ReportKind kind, int count);

// The report of a control's box text that names no description, box b from
// 0 (A): "KodNr: \"31\",\"1.99\" Ruta:D ... ej funnen".
Wording UnknownBoxText(const std::string& code, const std::string& box, int b);

}  // namespace bv::import
