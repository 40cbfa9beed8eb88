/*
 * Holds the label and giro messages as a constant table of text pairs and hands out one pair by
 * its key, or the whole table. The language is not chosen here: a caller passes the pair to
 * ForWindow for that.
 */
#include "labels/labeltexts.h"

#include <iterator>

#include "labels/giroedit.h"

namespace bv::labels {

namespace {

using T = LabelText;

constexpr KeyedText<LabelText> Table[] = {
    {T::EtikettDeleted, {"Etikett \"", "Label \""}},
    {T::GiroDeleted, {"Girot \"", "The giro form \""}},
    {T::Deleted, {"\", raderad...", "\", deleted..."}},
    {T::GiroKeyTaken,
     {"Mottagare och littera finns redan registrerad. \"",
      "The recipient and littera are registered already. \""}},
    {T::GiroKeyTakenEnd, {"\" Måste vara unik.", "\" Must be unique."}},
    {T::CannotLoad, {"kan ej ladda filen \"", "cannot load the file \""}},
    {T::GiroPrinting, {GiroPrintingText, "printing giro forms"}},
    {T::StatusCount, {"Antal :", "Count :"}},
    {T::StatusSheet, {"Ark nr:", "Sheet :"}},
    {T::RangeGive, {"ange ", "give "}},
    {T::RangeTo, {" till ", " to "}},
    {T::FieldEmpty, {"fältet är tomt, ", "the field is empty, "}},
    {T::HasOre,
     {" har öre, men blanketten tar summan i hela kronor",
      " has öre, but the form takes the sum in whole kronor"}},
    {T::NotWhole, {" är inget heltal", " is not a whole number"}},
    {T::NotSum,
     {" är ingen summa, skriv hela kronor med siffror",
      " is not a sum, write whole kronor in digits"}},
    {T::NotPossible, {" går inte, ", " will not do, "}},
};
// Tx uses the key as an index, so the entries must stand in enum order with none left out. A new
// key without its entry stops the build here.
static_assert(std::size(Table) == size_t(LabelText::Count));
static_assert(KeysInOrder(Table));

}  // namespace

// Count is not a valid key, as it would index one past the end.
const TextPair& Tx(LabelText key) {
    return Table[size_t(key)].Text;
}

std::span<const KeyedText<LabelText>> LabelTexts() {
    return Table;
}

}  // namespace bv::labels
