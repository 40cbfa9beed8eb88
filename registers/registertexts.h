#pragma once
// The fixed words of the registers' messages in both languages, taken in the
// windows' language (ForWindow): the refusals of an add, a change or a
// delete, the deleted record's status, the repair's summary and lines, the
// event file's problems and the damage a walk over a register meets. The keys, codes
// and texts between them are the user's data and are never translated. "%s"
// stands for the data in the texts filled by FilledText.
#include <span>

#include "foundation/textpair.h"
#include "registers/layer.h"

namespace bv::registers {

enum class RegisterText {
    KontrExists,  // "Kontrollen finns redan registrerad. \"%s\" Måste vara unik."
    BanaExists,
    KontrMissing,
    SokordExists,
    SokordEmpty,
    BanSizeRefused,
    AddRefused,  // "maxantalet uppnått kan ej addera registerpost!"
    StoreFailed,
    RekeyRefused,     // "Kan ej ändra kontrollkoden \"<code>"
    RekeyRefusedEnd,  // "\" då kontrollen används av någon bana."
    DeleteRefused,
    KontrDeleted,  // "Kontroll ,kodnr. \"<code>"
    TrackDeleted,  // "Banan \"<bana>"
    DescDeleted,   // "Rutbeskrivningen \"<sökord>"
    Deleted,       // "\", raderad..."
    NoNewFiles,
    RepairRefused,
    RepairDone,       // "Reparation: <n>"
    RepairKeys,       // " nycklar återinsatta, <n>"
    RepairRebuilt,    // " nyckelfiler ombyggda"
    RepairKept,       // " poster med en annans nyckel behölls"
    RepairCancelled,  // ", avbruten"
    // the event file's problems: "rad <n>: <problem>"
    EventLine,
    EventNameTooLong,
    EventDate,
    EventDateRefused,
    EventNoKey,
    EventTooLarge,
    // the damage a walk over a register meets
    WalkUnreadable,
    WalkIndexUnreadable,
    WalkKey,
    WalkPointsTo,
    WalkBeyond,
    WalkAfter,
    WalkOutOfOrder,
    WalkRecord,
    WalkRecordUnreadable,
    WalkDeleted,
    WalkOtherKey,
    // the repair's lines
    RepairRecLen,
    RepairRecLenNot,
    RepairRecord,
    RepairSameKey,
    RepairSameKeyKept,
    RepairKeyedAgain,
    RepairMoreKeyed,
    RepairMoreKeyedEnd,
    RepairNewIndexFaulty,
    RepairIndexRebuilt,
    RepairRecords,
    RepairDataDamaged,
    RepairJournalLeft,
    RepairStillFaulty,
    RepairCannotMend,
    // the question before a frame's description is deleted
    FrameDraws,
    FrameWith,
    FrameOtherFirst,
    FrameOtherFirstEnd,
    FrameOtherInstead,
    FrameOtherInsteadEnd,
    FrameNotDrawn,
    FrameDeleteAnyway,
    Count
};

const TextPair& Tx(RegisterText key);
// The whole table, for the check that every entry has both its texts.
std::span<const KeyedText<RegisterText>> RegisterTexts();

}  // namespace bv::registers
