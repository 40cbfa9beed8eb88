#pragma once
// The fixed words of the label and giro messages in both languages, taken in
// the windows' language (ForWindow): the refusals of a number field or a
// key, the deleted record's status, the progress window's lines. The labels
// and giro forms print only the user's data, so nothing here is printed.
#include <span>

#include "foundation/textpair.h"
#include "labels/layer.h"

namespace bv::labels {

enum class LabelText {
    EtikettDeleted,   // "Etikett \"<key>"
    GiroDeleted,      // "Girot \"<mottagare>_<lnr>"
    Deleted,          // "\", raderad..."
    GiroKeyTaken,     // "Mottagare och littera finns redan registrerad. \"<key>"
    GiroKeyTakenEnd,  // "\" Måste vara unik."
    CannotLoad,       // "kan ej ladda filen \"<path>\""
    GiroPrinting,
    StatusCount,  // "Antal :<n>"
    StatusSheet,  // "Ark nr:<n>"
    RangeGive,    // "ange <min>"
    RangeTo,      // " till <max>"
    FieldEmpty,   // "fältet är tomt, "
    HasOre,
    NotWhole,
    NotSum,
    NotPossible,  // " går inte, "
    Count
};

const TextPair& Tx(LabelText key);
// The whole table, for the check that every entry has both its texts.
std::span<const KeyedText<LabelText>> LabelTexts();

}  // namespace bv::labels
