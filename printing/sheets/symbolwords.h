#pragma once
// The words of the built-in description symbols in Swedish and English, by
// the search word the built-in set gives each (its IOF number upper-cased,
// data/descriptions/iof-symbols.txt). The texts are UTF-8; the phrases made
// of them are converted to 1252 in one place (controlphrase).
//
// The words are those of the `<text>` entries of Purple Pen's symbols.xml
// (commit 9596f6e775448a13cf8d0bda24be0ebd0334acc1), recast into the forms
// the phrase rules need (definite forms, gender and plural in Swedish,
// compass words written out in English) and corrected where the Swedish
// entries are misspelt or lack a form. Copyright 2006-2026 Peter Golde,
// BSD 3-clause licence: see data/descriptions/LICENSE, installed with the
// programs as share/doc/banvimaw32/LICENSE.symbol-words.
#include <string_view>

#include "printing/settings/layer.h"

namespace bv::printing {

enum class SymbolColumn : char {
    Position = 'C',    // which of several similar features
    Feature = 'D',     // the control feature
    Appearance = 'E',  // its appearance
    Junction = 'F',    // crossing, junction, bend: the symbols of column F
    Location = 'G',    // where on the feature the flag stands
    Other = 'H',       // first aid, refreshments, radio, manned
    Line = 'L',        // an instruction line across a row (taped routes, finish)
};

// How a location (column G) joins the feature: after it ("…, north side")
// or before it ("Between …", "Beneath …").
enum class LocationPlace : char { After, Before };

struct SymbolWords {
    const char* Id;  // the search word
    SymbolColumn Column;
    // Position: the adjective. Feature: the noun in the singular. Appearance:
    // the adjective. Location: the words after or before the feature. Other
    // and Line: the phrase.
    const char* En;
    const char* EnPlural;  // Feature: the plural noun
    // Position: the adjective before a definite noun. Feature: the definite
    // singular (with a leading adjective where the name has one: then the
    // phrase sets "den"/"det" before it). Appearance: the common-gender form.
    // Location, Other, Line: as in English. A line's phrase holds "%" where a
    // distance stands (" 400 m"), or nothing; one without it takes a distance
    // after a comma.
    const char* Sv;
    // Feature: the definite plural; Appearance: the plural form.
    const char* SvPlural;
    // Feature: "t" for a neuter noun (ett-ord), else "n"; Appearance: the
    // neuter form.
    const char* SvNeuter;
    // Feature: the first part of a compound with "korsningen" (stig →
    // stigkorsningen), empty when Swedish does not make one.
    const char* SvStem;
    bool Depth;      // Feature: a single number in column F is a depth
    bool Adjective;  // Feature: the Swedish name begins with an adjective
    LocationPlace Place;
};

// The words of search word id, or nullptr when the built-in set has none.
const SymbolWords* FindSymbolWords(std::string_view id);
// The whole table, for tests and listings.
const SymbolWords* SymbolWordsBegin();
const SymbolWords* SymbolWordsEnd();

// The id of the instruction line of which word names a box ("14.3-A" →
// "14.3"); empty when word is no such piece.
std::string_view LineOfPiece(std::string_view word);

}  // namespace bv::printing
