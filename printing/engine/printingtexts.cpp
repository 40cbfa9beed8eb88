/*
 * Holds the printed and displayed words as one constant table, Swedish first and English second,
 * indexed directly by the enum value. No search takes place, so the rows must follow the enum's
 * order; the compile-time checks below guard this.
 */
#include "printing/engine/printingtexts.h"

#include <iterator>

namespace bv::printing {

namespace {

using T = PrintingText;

// Blanks and quotes at the ends belong to the texts, because data is joined directly to them:
// StatusSheetCourse ends with an opening quote, and StatusSheetClass begins with the one that
// closes the course name.
constexpr KeyedText<PrintingText> Table[] = {
    {T::FooterContinued, {"forts... ", "cont... "}},
    {T::HeaderContinued, {"forts.. ", "cont.. "}},
    {T::PageWord, {" sida: ", " page: "}},
    {T::ScaleWord, {" Skala ", " Scale "}},
    {T::ControlHeading, {"Kontrollpunkter.", "Controls."}},
    {T::ControlEndLine, {"Antal utskrivna kontrollpunkter ", "Controls printed "}},
    {T::CourseHeading, {"Kontrolldefinitioner.", "Control descriptions."}},
    {T::CourseEndLine, {"Antal banor utskrivna: ", "Courses printed: "}},
    {T::DescriptionHeading, {"rutbeskrivningar", "descriptions"}},
    {T::DescriptionCount, {" Antal: ", " Number: "}},
    {T::LegColumns, {"Sträcka:", "Leg....:"}},
    {T::DayColumns, {"Dag....:", "Day....:"}},
    {T::DayWord, {"Dag:", "Day:"}},
    {T::SheetCount, {" Antal", " Count"}},
    {T::MissingBoxD, {"finns", "not"}},
    {T::MissingBoxE, {"inte", "in"}},
    {T::MissingBoxF, {"data", "data"}},
    {T::Sunday, {"Söndag  ", "Sunday  "}},
    {T::Monday, {"Måndag  ", "Monday  "}},
    {T::Tuesday, {"Tisdag  ", "Tuesday "}},
    {T::Wednesday, {"Onsdag  ", "Wednesday "}},
    {T::Thursday, {"Torsdag ", "Thursday "}},
    {T::Friday, {"Fredag  ", "Friday  "}},
    {T::Saturday, {"Lördag  ", "Saturday "}},
    {T::StatusControls, {"Kontrollpunkter", "Controls"}},
    {T::StatusCode, {"KodNr:", "Code:"}},
    {T::StatusCourse, {"Bana:", "Course:"}},
    {T::StatusSheetCourse, {"Bana \"", "Course \""}},
    {T::StatusSheetClass, {"\" Klass \"", "\" Class \""}},
    {T::StatusSheetLength, {"\" Banl:", "\" Length:"}},
    {T::StatusSheetControl, {"Kontr \"", "Control \""}},
    {T::StatusBox, {"ruta:", "box:"}},
    {T::StatusSearchWord, {" SökText: ", " Search word: "}},
};
// A key added to the enum without a row, or a row without a key, stops the build here.
static_assert(std::size(Table) == size_t(PrintingText::Count));
static_assert(KeysInOrder(Table));

}  // namespace

// PageWord is the third key, so it reads row 2. Count is no valid key: it would index one past the
// last row.
const TextPair& Tx(PrintingText key) {
    return Table[size_t(key)].Text;
}

std::span<const KeyedText<PrintingText>> PrintingTexts() {
    return Table;
}

}  // namespace bv::printing
