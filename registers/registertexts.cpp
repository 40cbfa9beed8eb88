/*
 * Holds the registers' message words as one constant table, Swedish first and English second in
 * each pair. Tx finds a pair by using the key's enum value as the row number, without a search, so
 * the table and RegisterText must keep the same order and length; the two compile-time checks
 * after the table guard this. The choice of language is left to the caller, which passes the pair
 * on, as registerops.cpp does through ForWindow.
 */
#include "registers/registertexts.h"

#include <iterator>

#include "registers/courseforms.h"
#include "registers/eregmodel.h"

namespace bv::registers {

namespace {

using T = RegisterText;

// Many entries are only pieces of a sentence, joined around the user's data, so their spaces,
// quotes and commas at either end belong to the text. For code 31, RekeyRefused, the code and
// RekeyRefusedEnd give: Cannot change the control code "31" as a course uses the control. Deleted
// closes the quote that KontrDeleted, TrackDeleted and DescDeleted each open, so changing the
// quoting in one means changing all four. Both languages need the same split, as the data goes in
// at the same place in either. A "%s" must likewise stand in both texts of its pair.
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
    {T::EventLine, {"rad ", "line "}},
    {T::EventNameTooLong,
     {"namnet är längre än 40 tecken", "the name is longer than 40 characters"}},
    {T::EventDate, {"datumet \"", "the date \""}},
    {T::EventDateRefused, {"\" är inget datum åååå-mm-dd", "\" is no date yyyy-mm-dd"}},
    {T::EventNoKey, {"varken name= eller date=", "neither name= nor date="}},
    {T::EventTooLarge,
     {"filen är för stor för en tävlings namn och datum",
      "the file is too large for an event's name and date"}},
    {T::WalkUnreadable, {"registret kan inte läsas: ", "the register cannot be read: "}},
    {T::WalkIndexUnreadable, {"nyckelfilen kan inte läsas: ", "the key file cannot be read: "}},
    {T::WalkKey, {"nyckeln \"", "the key \""}},
    {T::WalkPointsTo, {"\" pekar på post ", "\" points to record "}},
    {T::WalkBeyond, {", som datafilen inte har (1..", ", which the data file does not have (1.."}},
    {T::WalkAfter, {"\" står efter \"", "\" stands after \""}},
    {T::WalkOutOfOrder, {"\": nycklarna är ur ordning", "\": the keys are out of order"}},
    {T::WalkRecord, {"posten ", "record "}},
    {T::WalkRecordUnreadable, {" kan inte läsas: ", " cannot be read: "}},
    {T::WalkDeleted, {", som är raderad", ", which is deleted"}},
    {T::WalkOtherKey, {", som har nyckeln \"", ", which has the key \""}},
    {T::RepairRecLen, {": postlängden ", ": the record length "}},
    {T::RepairRecLenNot, {" är inte registrets ", " is not the register's "}},
    {T::RepairRecord, {": post ", ": record "}},
    {T::RepairSameKey, {"har samma nyckel som post ", "has the same key as record "}},
    {T::RepairSameKeyKept,
     {" och behölls utan nyckel: ändra eller ta bort den ena",
      " and was kept without a key: change or delete one of them"}},
    {T::RepairKeyedAgain, {"saknade nyckel och fick den igen", "lacked its key and got it back"}},
    {T::RepairMoreKeyed, {": och ", ": and "}},
    {T::RepairMoreKeyedEnd,
     {" poster till fick sin nyckel igen", " more records got their key back"}},
    {T::RepairNewIndexFaulty,
     {"den nya nyckelfilen blev inte felfri: ", "the new key file did not come out sound: "}},
    {T::RepairIndexRebuilt, {": nyckelfilen byggdes om från ", ": the key file was rebuilt from "}},
    {T::RepairRecords, {" poster", " records"}},
    {T::RepairDataDamaged,
     {"datafilen eller en fil av registret är skadad eller oläslig",
      "the data file or a file of the register is damaged or unreadable"}},
    {T::RepairJournalLeft,
     {"journalen håller en ändring som inte kunde göras ogjord",
      "the journal holds a change that could not be undone"}},
    {T::RepairStillFaulty,
     {": fortfarande fel efter reparationen: ", ": still faulty after the repair: "}},
    {T::RepairCannotMend, {": kan inte lagas: ", ": cannot be mended: "}},
    {T::FrameDraws, {"Blanketten ritar ", "The sheet draws "}},
    {T::FrameWith, {" med \"", " with \""}},
    {T::FrameOtherFirst, {"Den tar \"", "It takes \""}},
    {T::FrameOtherFirstEnd,
     {"\" först, så blanketten förlorar inget.", "\" first, so the sheet loses nothing."}},
    {T::FrameOtherInstead, {"Utan den tar blanketten \"", "Without it the sheet takes \""}},
    {T::FrameOtherInsteadEnd, {"\" i stället.", "\" instead."}},
    {T::FrameNotDrawn,
     {"Utan den ritas den delen av blanketten inte alls.",
      "Without it that part of the sheet is not drawn at all."}},
    {T::FrameDeleteAnyway, {" Radera ändå?", " Delete anyway?"}},
};
// Count stands last in the enum, which numbers its entries from 0, so its value is the number of
// real keys. A key added without a row, or a row without a key, stops the build here.
static_assert(std::size(Table) == size_t(RegisterText::Count));
// The size alone would not notice two rows that had changed places, and Tx would then return
// another message's words. A new key therefore goes in at the same position in the enum and in the
// table.
static_assert(KeysInOrder(Table));

}  // namespace

// The index is not checked at run time: key must be a real entry, as Count itself would read one
// past the last row. The reference points into the constant table, so it stays valid for the whole
// run and callers may keep it.
const TextPair& Tx(RegisterText key) {
    return Table[size_t(key)].Text;
}

// The span views the table itself without copying it, and its rows come in enum order.
std::span<const KeyedText<RegisterText>> RegisterTexts() {
    return Table;
}

}  // namespace bv::registers
