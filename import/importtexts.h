#pragma once
// The fixed words of the import in both languages: its printed log (taken
// with ForPrint) and what it shows on the status line, in the list of
// problems and in the progress window (ForWindow). A report goes to all of
// them at once and is composed as a Wording. Names, codes, numbers and the
// file's own texts between the words are never translated.
#include <span>

#include "foundation/textpair.h"
#include "import/layer.h"

namespace bv::import {

enum class ImportText {
    // the log's frame
    LogHeading,        // "LOGGLISTA IMPORT"
    LogDone,           // "IMPORT KLAR!"
    Importing,         // "importerar \"<file>\""
    Cancelled,         // "<< avbrutet >>"
    AddedCount,        // "Adderade: "
    ModifiedCount,     // " Modifierade: "
    RowsCount,         // " Rader: "
    RowsStatus,        // "Import/export av <n>"
    RowsStatusEnd,     // " rader <time>"
    FileOpenStatus,    // "IxportFile <file>"
    FileOpenEnd,       // " öppen.."
    CannotOpenStatus,  // "Kan ej öppna IxportFile: "
    CannotOpen,        // "kan ej öppnas: "
    NoImport,          // "Ingen import: "
    UnknownKeyword,    // "Okänd identifierare! Rad:"
    UnknownKeywordStop,
    CannotImportSection,  // "Kan ej importera <keyword>"
    NoCompetitionRegisters,
    ControlLimit,
    // the records
    BoxCode,      // "KodNr: \"<code>"
    BoxLetter,    // "\",\"<box>\" Ruta:<letter>"
    BoxNotFound,  // " ... ej funnen"
    CourseFull,   // "Max antal kontroller per bana uppnått ... Bana \""
    UndefinedCode,
    RecordControl,  // "Kontr: " on the progress window
    RecordCourse,   // "Bana: "
    ChangedControl,
    AddedControl,
    ChangedCourse,
    AddedCourse,
    ControlsCount,  // " kontroller, "
    CoursesCount,   // " banor"
    NoneSaved,      // "Inga av filens <rows>"
    NoneSavedEnd,   // " sparades"
    RowsDescriptions,
    RowsControls,
    RowsCourses,
    // the peers' files
    IofHeading,  // "IOF XML 3.0 CourseData, lopp <n>"
    IofOf,       // " av <races>"
    PpenHeading,
    EventNameCut,
    EventDate,
    EventDateRefused,
    EventNotKept,
    EventKept,
    AtLine,  // " (rad <n>)"
    CourseWho,
    CourseIdWho,  // "Bana <id>"
    SameDesignation,
    SameDesignationAs,
    KeptAs,
    LackedCharacters,
    LackedCharactersEnd,
    ControlWho,
    OfKind,
    OfKindEnd,
    HasNoCode,
    CodeWord,
    CodeDoesNotFit,
    DoesNotFit,
    ControlNotImported,
    UnboxedControl,
    UnboxedSymbol,
    UnboxedBox,
    UnboxedEnd,
    CourseNoName,
    CourseControlMissing,
    CourseControlMissingEnd,
    CourseRing,
    ControlOfCourse,
    NotAmongControls,
    NotImported,
    CourseNotImported,
    SameCodeAnd,
    SameCode,
    LeftPositions,
    LeftClassAssignments,
    LeftLegLengths,
    LeftAlternatives,
    LeftOther,
    LeftPunchPatterns,
    LeftPoints,
    LeftClassTitles,
    LeftSpecialObjects,
    LeftUnboxed,
    BoxesWithoutDescription,
    TooLarge,
    TooLargeLimit,
    TooLargeBytes,
    NewControls,
    NewControlsRoom,
    NewControlsMore,
    // the count of reports not shown, and what each kind is about
    UnshownAnd,
    UnshownSameKind,
    KindRefusal,
    KindRegisterFault,
    KindSectionRefused,
    KindUnknownBoxText,
    KindCourseFull,
    KindUndefinedCode,
    KindUnfitCode,
    KindLackedCharacters,
    KindSameCode,
    KindCourseNotImported,
    KindDesignationApart,
    KindOtherKind,
    KindNoCode,
    KindUnboxedSymbol,
    KindEventData,
    // why a file cannot be read
    ProblemMissing,
    ProblemFolder,
    ProblemNoPermission,
    ProblemLinkLoop,
    ProblemNotAFile,
    ProblemUnreadable,
    ProblemEmpty,
    ProblemNoKeyword,
    ProblemCount,  // "<n> problem vid importen"
    ProblemCountOne,
    // the register a failed engine call was on
    TheRegister,
    // why an XML file is refused
    XmlNoMemory,
    XmlNotWellFormed,
    XmlError,
    XmlLine,   // "rad <n>: <problem>"
    XmlNodes,  // "filen har <n>
    XmlNodesLimit,
    XmlNodesEnd,
    XmlElementHas,  // "<element> har <n> ..."
    XmlChildrenLimit,
    XmlNoElement,
    IofControlNoId,
    IofCourseControlNoId,
    IofLengthNoNumber,
    IofClimbNoNumber,
    IofCourseNoName,
    IofOtherType,
    IofOtherTypeEnd,
    IofNotIof,
    IofVersionUnknown,
    IofVersionRefused,  // "IOF XML version <v>"
    IofEntities,
    IofNoCourses,
    IofNoRace,  // "lopp <n>"
    IofNoRaceEnd,
    // the question of which race
    IofRaces,
    IofRacesWhich,
    PpenNotAnId,  // "<element> har <attribute>=\"<text>"
    PpenNoPoint,
    PpenCourseControlId,
    PpenControlId,
    PpenCourseId,
    PpenTwice,
    PpenNotEvent,
    PpenEntities,
    PpenNoScale,
    // why an export is refused
    ExportNotOpen,
    ExportRegistersNotOpen,
    ExportNoMemory,
    ExportCannotCreate,
    ExportCannotWrite,
    Count
};

const TextPair& Tx(ImportText key);
// The whole table, for the check that every entry has both its texts.
std::span<const KeyedText<ImportText>> ImportTexts();

}  // namespace bv::import
