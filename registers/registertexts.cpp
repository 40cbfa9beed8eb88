#include "registers/registertexts.h"

#include <iterator>

#include "registers/courseforms.h"
#include "registers/eregmodel.h"

namespace bv::registers {

namespace {

using T = RegisterText;

constexpr KeyedText<RegisterText> Table[] = {
    {T::KontrExists,
     {KontrExistsText, "The control is registered already. \"%s\" Must be unique."}},
    {T::BanaExists, {BanaExistsText, "The course is registered already. \"%s\" Must be unique."}},
    {T::KontrMissing,
     {KontrMissingText, "The control is not registered. \"%s\" Register the control first."}},
    {T::SokordExists,
     {SokordExistsText, "The search word is registered already. \"%s\" Must be unique."}},
    {T::SokordEmpty, {SokordEmptyText, "Type a search word: it is the description's key."}},
    {T::BanSizeRefused,
     {BanSizeRefusedText, "course length (m) must be a whole number from 0 to 99999, not \"%s\"."}},
    {T::AddRefused, {RegAddRefusedText, "the register is full, no record can be added!"}},
    {T::StoreFailed, {RegStoreFailedText, "The record could not be saved."}},
    {T::RekeyRefused, {"Kan ej ändra kontrollkoden \"", "Cannot change the control code \""}},
    {T::RekeyRefusedEnd,
     {"\" då kontrollen används av någon bana.", "\" as a course uses the control."}},
    {T::DeleteRefused,
     {"Kan ej radera denna kontroll då den används av någon bana.",
      "Cannot delete this control as a course uses it."}},
    {T::KontrDeleted, {"Kontroll ,kodnr. \"", "Control, code \""}},
    {T::TrackDeleted, {"Banan \"", "The course \""}},
    {T::DescDeleted, {"Rutbeskrivningen \"", "The description \""}},
    {T::Deleted, {"\", raderad...", "\", deleted..."}},
    {T::NoNewFiles,
     {"Nya filer kan inte skapas i datamappen, inget har ändrats",
      "No new files can be made in the data folder, nothing was changed"}},
    {T::RepairRefused,
     {"Reparation: skador som inte kan lagas, inget ändrades",
      "Repair: damage that cannot be mended, nothing was changed"}},
    {T::RepairDone, {"Reparation: ", "Repair: "}},
    {T::RepairKeys, {" nycklar återinsatta, ", " keys put back, "}},
    {T::RepairRebuilt, {" nyckelfiler ombyggda", " key files rebuilt"}},
    {T::RepairKept, {" poster med en annans nyckel behölls", " records with another's key kept"}},
    {T::RepairCancelled, {", avbruten", ", cancelled"}},
};
static_assert(std::size(Table) == size_t(RegisterText::Count));
static_assert(KeysInOrder(Table));

}  // namespace

const TextPair& Tx(RegisterText key) {
    return Table[size_t(key)].Text;
}

std::span<const KeyedText<RegisterText>> RegisterTexts() {
    return Table;
}

}  // namespace bv::registers
