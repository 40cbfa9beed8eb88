#pragma once
// A control's description in words, made from its boxes: the words of the
// built-in symbols (printing/sheets/symbolwords.h) joined by the rules of each
// language, the texts of entries the user added to the description register
// as they stand there, and dimensions, numbers and other box texts as
// written. Swedish: "Östra stenen, 1,5 m hög, norra sidan"; English: "The
// eastern boulder, 1.5 m high, north side". Phrases are 1252.
//
// The order is that of the columns: which of several similar features (C),
// the feature (D) with its appearance (E), its dimensions or its junction
// (F), where on it (G), and the rest (H). Two features (in D and E, or a
// box of two symbols joined by "_") stand between "mellan"/"between" and
// "och"/"and", or name their crossing or junction. The start, the finish and
// the instruction lines across a row get their standard phrases.
#include <cstdint>
#include <string>
#include <vector>

#include "printing/settings/layer.h"
#include "registers/records.h"

namespace bv::printing {

enum class PhraseLanguage : uint8_t { Swedish, English };

// The phrase of a control record.
std::string ControlPhrase(const KontrRec& k, PhraseLanguage lang);

// One control of a course in words: its running number (empty for the
// start, the finish and the controls that carry none), its code and its
// phrase.
struct PhraseRow {
    std::string Number, Code, Phrase;
};
// The rows of course c in running order, numbered as on the sheet; a code
// the control register does not know gets a phrase that says so.
std::vector<PhraseRow> CoursePhraseRows(const TrackRec& c, PhraseLanguage lang);
// The phrase of row r of course c as slot holds it after FillCourseSlot.
std::string SlotPhrase(const KontrRec& slot, PhraseLanguage lang);
// The running number box A of a filled slot shows; empty for a symbol.
std::string SlotNumber(const KontrRec& slot);

}  // namespace bv::printing
