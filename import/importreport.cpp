/*
 * Puts together two import report texts as Wordings, from the fixed words of the import with a
 * count, codes or a box letter set between them.
 */
#include "import/importreport.h"

#include "import/importtexts.h"

namespace bv::import {

namespace {

// What the reports of each kind are about, by ReportKind.
constexpr ImportText KindNames[ReportKinds] = {
    ImportText::KindRefusal,          ImportText::KindRegisterFault,
    ImportText::KindSectionRefused,   ImportText::KindUnknownBoxText,
    ImportText::KindCourseFull,       ImportText::KindUndefinedCode,
    ImportText::KindUnfitCode,        ImportText::KindLackedCharacters,
    ImportText::KindSameCode,         ImportText::KindCourseNotImported,
    ImportText::KindDesignationApart, ImportText::KindOtherKind,
    ImportText::KindNoCode,           ImportText::KindUnboxedSymbol,
    ImportText::KindEventData,
};

const char BoxLetters[] = "ABCDEFGH";

}  // namespace

Wording UnshownReportsText(ReportKind kind, int count) {
    // KindNames is indexed by the enum's value, so its entries must keep the order of ReportKind.
    // A table too short would still compile and give LogHeading for the kinds left over.
    return Tx(ImportText::UnshownAnd) + std::to_string(count) + Tx(ImportText::UnshownSameKind) +
           Tx(KindNames[size_t(kind)]) + ")";
}

Wording UnknownBoxText(const std::string& code, const std::string& box, int b) {
    // b must be 0 to 7; 3 gives D.
    return Tx(ImportText::BoxCode) + code + "\",\"" + box + Tx(ImportText::BoxLetter) +
           std::string(1, BoxLetters[b]) + Tx(ImportText::BoxNotFound);
}

}  // namespace bv::import
