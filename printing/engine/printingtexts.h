#pragma once
// The fixed words of the printing layer in both languages: what the reports,
// the sheets and the page frame print (taken with ForPrint), and what the
// progress window shows while they print (taken with ForWindow). The data
// between them (names, codes, numbers) is never translated.
#include <span>

#include "foundation/textpair.h"
#include "printing/settings/layer.h"

namespace bv::printing {

enum class PrintingText {
    // printed
    FooterContinued,     // "forts... ": more pages follow
    HeaderContinued,     // "forts.. ": the first word of a continuation header
    PageWord,            // " sida: "
    ScaleWord,           // " Skala "
    ControlHeading,      // "Kontrollpunkter."
    ControlEndLine,      // "Antal utskrivna kontrollpunkter "
    CourseHeading,       // "Kontrolldefinitioner."
    CourseEndLine,       // "Antal banor utskrivna: "
    DescriptionHeading,  // "rutbeskrivningar"
    DescriptionCount,    // " Antal: "
    LegColumns,          // "Sträcka:"
    DayColumns,          // "Dag....:"
    DayWord,             // "Dag:"
    SheetCount,          // " Antal": the count line over a course sheet
    MissingBoxD,         // boxes D, E and F of a control the register lacks
    MissingBoxE,
    MissingBoxF,
    Sunday,  // the weekdays of a printed day-date, 8 characters or more
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
    // shown in the progress window
    StatusControls,      // "Kontrollpunkter"
    StatusCode,          // "KodNr:"
    StatusCourse,        // "Bana:"
    StatusSheetCourse,   // "Bana \"<bana>"
    StatusSheetClass,    // "\" Klass \"<klass>"
    StatusSheetLength,   // "\" Banl:<length>"
    StatusSheetControl,  // "Kontr \"<code>"
    StatusBox,           // "ruta:<box>"
    StatusSearchWord,    // " SökText: <word>"
    Count
};

const TextPair& Tx(PrintingText key);

// The whole table, for the check that every entry has both its texts.
std::span<const KeyedText<PrintingText>> PrintingTexts();

}  // namespace bv::printing
